/*
 * Runs the update check as a chain of questions and at most two downloads, the second only when
 * the first names a newer version. Run decides and does the talking, while Fetch downloads one
 * address and returns its first line, a failure or a cancellation. Fetch blocks its caller in a
 * local event loop, so Run reads as straight code although the program keeps repainting. A
 * cancelled request ends the check without a message; a failed one is reported first.
 */
#include "accessories/ui/update_checker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

#include "accessories/core/desktop_services.h"
#include "accessories/core/web_addresses.h"
#include "model/prompter.h"
#include "widgets/qt_text.h"

namespace taliro {

UpdateSources DefaultUpdateSources() {
  return {kUpdateVersionAddress, kUpdateDownloadAddress, 10000};
}

UpdateChecker::UpdateChecker(Prompter& prompter, DesktopServices& desktop, UpdateSources sources,
                             QWidget* parent)
    : prompter_(prompter), desktop_(desktop), sources_(std::move(sources)), parent_(parent) {}

UpdateChecker::Fetched UpdateChecker::Fetch(const std::string& address) {
  Fetched result;
  // Applies to the whole application, not just to this request.
  QNetworkProxyFactory::setUseSystemConfiguration(true);
  QNetworkAccessManager network;
  QNetworkRequest request(QUrl(QStringFromUtf8(address)));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = network.get(request);

  QProgressDialog busy(
      QCoreApplication::translate("UpdateChecker", "Проверка за по-нова версия ..."),
      QCoreApplication::translate("UpdateChecker", "Отказ"), 0, 0, parent_);
  busy.setObjectName(QString::fromLatin1(kUpdateProgress));
  busy.setWindowTitle(QCoreApplication::translate("UpdateChecker", "Връзка с интернет"));
  busy.setWindowModality(Qt::ApplicationModal);
  // Without this the box would wait for Qt's default delay before appearing. The range 0 to 0
  // above makes it a busy indicator without a percentage.
  busy.setMinimumDuration(0);
  busy.setAutoClose(false);
  busy.setAutoReset(false);

  bool timedOut = false;
  QTimer timer;
  timer.setSingleShot(true);
  QEventLoop loop;
  // Aborting a reply also emits finished, so the timeout and cancel handlers below need no quit of
  // their own.
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  connect(&timer, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
  });
  connect(&busy, &QProgressDialog::canceled, &loop, [&] {
    result.cancelled = true;
    reply->abort();
  });
  timer.start(sources_.timeoutMs);
  busy.show();
  // If the reply has already finished, its signal won't come again and the loop would have nothing
  // to end it.
  if (!reply->isFinished()) loop.exec();
  timer.stop();
  busy.hide();

  // The reply belongs to the network object and goes with it.
  if (result.cancelled) return result;
  // Tested before error(), because an aborted reply carries an error too and a timeout would be
  // reported as Unreachable.
  if (timedOut) {
    result.failure = FetchFailure::TimedOut;
  } else if (reply->error() != QNetworkReply::NoError) {
    result.failure = FetchFailure::Unreachable;
  } else {
    const QByteArray body = reply->readAll();
    result.text = FirstLine(std::string_view(body.constData(), static_cast<size_t>(body.size())));
  }
  return result;
}

void UpdateChecker::Run() {
  if (prompter_.Show(UpdateConnectionQuestion()) != MsgResult::Yes) return;
  const Fetched version = Fetch(sources_.versionAddress);
  if (version.cancelled) return;
  if (version.failure) {
    prompter_.Show(FetchFailedMessage(*version.failure));
    return;
  }
  const double remote = LeadingVersion(version.text);
  // An equal version counts as the newest, so the second request is made only for a strictly
  // greater number.
  if (remote <= kOwnVersion) {
    prompter_.Show(NewestVersionMessage());
    return;
  }
  const Fetched address = Fetch(sources_.downloadAddress);
  if (address.cancelled) return;
  if (address.failure) {
    prompter_.Show(FetchFailedMessage(*address.failure));
    return;
  }
  // The question is asked even when the address is empty; a Yes then ends the check without
  // opening anything.
  if (prompter_.Show(DownloadQuestion(remote, kOwnVersion, address.text)) != MsgResult::Yes ||
      address.text.empty())
    return;
  if (!IsWebAddress(address.text)) {
    prompter_.Show(NotAWebAddressMessage(address.text));
    return;
  }
  desktop_.OpenUrl(address.text);
}

}  // namespace taliro
