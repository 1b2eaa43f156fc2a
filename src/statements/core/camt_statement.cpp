#include "statements/core/camt_statement.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "model/translate.h"
#include "statements/core/statement_text.h"

namespace taliro {

namespace {

// Element names without their namespace prefix: banks write both "Ntry" and "ns2:Ntry".
std::string_view Local(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
  if (!node) return {};
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && Local(c) == name) return c;
  return {};
}

std::vector<pugi::xml_node> Children(const pugi::xml_node& node, std::string_view name) {
  std::vector<pugi::xml_node> found;
  if (!node) return found;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && Local(c) == name) found.push_back(c);
  return found;
}

// The node at the end of a path of child names.
pugi::xml_node Path(pugi::xml_node node, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) node = Child(node, name);
  return node;
}

std::string Text(const pugi::xml_node& node) {
  return node ? std::string(Trimmed(node.text().get())) : std::string();
}

// A party's name, in the older (Dbtr/Nm) and the newer (Dbtr/Pty/Nm) layouts.
std::string PartyName(const pugi::xml_node& parties, std::string_view role) {
  const pugi::xml_node party = Child(parties, role);
  std::string name = Text(Child(party, "Nm"));
  if (name.empty()) name = Text(Path(party, {"Pty", "Nm"}));
  return name;
}

std::string Remittance(const pugi::xml_node& details) {
  std::string text;
  for (const pugi::xml_node& u : Children(Child(details, "RmtInf"), "Ustrd")) {
    const std::string part = Text(u);
    if (part.empty()) continue;
    if (!text.empty()) text += ' ';
    text += part;
  }
  return text;
}

// The date of a BookgDt or ValDt: its Dt, or the day of its DtTm.
std::optional<DateTime> DateOf(const pugi::xml_node& node) {
  std::string text = Text(Child(node, "Dt"));
  if (text.empty()) text = Text(Child(node, "DtTm"));
  if (text.size() < 10) return std::nullopt;
  return ParseStatementDate(std::string_view(text).substr(0, 10), DateForm::Iso);
}

// The line number of a byte offset, for the parser's complaint.
int32_t LineOf(std::string_view bytes, ptrdiff_t offset) {
  int32_t line = 1;
  for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(bytes.size()); ++i)
    if (bytes[static_cast<size_t>(i)] == '\n') ++line;
  return line;
}

struct Amount {
  double value = 0.0;
  std::string currency;
  bool read = false;
  std::string why;  // when not read and there is an Amt: the text and why
};

// ISO 20022 amounts are digits with at most one decimal point; the sign is CdtDbtInd's.
Amount AmountOf(const pugi::xml_node& amt) {
  Amount a;
  if (!amt) return a;
  const std::string text = Text(amt);
  bool iso = !text.empty() && text.front() != '.' && text.back() != '.';
  size_t points = 0;
  for (const char c : text) {
    if (c == '.') ++points;
    iso = iso && ((c >= '0' && c <= '9') || c == '.');
  }
  const AmountReading reading = ReadStatementAmount(text, '.');
  if (iso && points <= 1 && reading.value) {
    a.value = *reading.value;
    a.currency = amt.attribute("Ccy").value();
    a.read = true;
    return a;
  }
  a.why = " \"" + text + "\" ";
  if (!text.empty() && text.front() == '-')
    a.why += Tr("CamtStatement", "е отрицателна (посоката е в CdtDbtInd)");
  else if (iso && points <= 1)
    a.why += reading.why;
  else
    a.why += Tr("CamtStatement", "не е десетично число с точка по ISO 20022");
  return a;
}

// A transaction's own amount: TxDtls/Amt, or TxDtls/AmtDtls/TxAmt/Amt.
pugi::xml_node TransactionAmount(const pugi::xml_node& tx) {
  pugi::xml_node amt = Child(tx, "Amt");
  if (!amt) amt = Path(tx, {"AmtDtls", "TxAmt", "Amt"});
  return amt;
}

}  // namespace

StatementRead ReadCamtStatement(std::string_view bytes) {
  StatementRead read;
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_buffer(bytes.data(), bytes.size());
  if (!parsed) {
    read.error = Tr("CamtStatement", "ред ") + std::to_string(LineOf(bytes, parsed.offset)) +
                 ": XML: " + parsed.description();
    return read;
  }
  const pugi::xml_node document = xml.document_element();
  const pugi::xml_node root = Child(document, "BkToCstmrStmt");
  if (Local(document) != "Document" || !root) {
    read.error = Tr("CamtStatement", "елемент ") + std::string(Local(document)) +
                 Tr("CamtStatement", ": не е извлечение camt.053 (липсва Document/BkToCstmrStmt)");
    return read;
  }
  int32_t number = 0;
  for (const pugi::xml_node& statement : Children(root, "Stmt")) {
    for (const pugi::xml_node& entry : Children(statement, "Ntry")) {
      ++number;
      const std::string where = "Ntry " + std::to_string(number) + ": ";
      StatementLine base;
      base.source = number;
      const std::string indicator = Text(Child(entry, "CdtDbtInd"));
      auto date = DateOf(Child(entry, "BookgDt"));
      if (!date) date = DateOf(Child(entry, "ValDt"));
      const Amount amount = AmountOf(Child(entry, "Amt"));
      base.reference = Text(Child(entry, "AcctSvcrRef"));
      if (!date) {
        base.error = where + Tr("CamtStatement", "няма дата (BookgDt или ValDt)");
      } else if (!amount.read) {
        base.error = where + Tr("CamtStatement", "сумата (Amt) не може да бъде прочетена") +
                     (amount.why.empty() ? "" : ":" + amount.why);
      } else if (indicator != "CRDT" && indicator != "DBIT") {
        base.error =
            where + "CdtDbtInd \"" + indicator + Tr("CamtStatement", "\" не е CRDT или DBIT");
      }
      if (!base.error.empty()) {
        read.lines.push_back(base);
        continue;
      }
      base.date = *date;
      std::vector<pugi::xml_node> details;
      for (const pugi::xml_node& group : Children(entry, "NtryDtls"))
        for (const pugi::xml_node& tx : Children(group, "TxDtls")) details.push_back(tx);
      bool ownAmounts = details.size() > 1;
      for (const pugi::xml_node& tx : details) ownAmounts = ownAmounts && TransactionAmount(tx);
      auto fill = [&](StatementLine& line, const pugi::xml_node& tx, bool credit) {
        const pugi::xml_node parties = Child(tx, "RltdPties");
        line.payee = PartyName(parties, credit ? "Dbtr" : "Cdtr");
        line.memo = Remittance(tx);
        if (line.memo.empty()) line.memo = Text(Child(entry, "AddtlNtryInf"));
        const std::string own = Text(Path(tx, {"Refs", "AcctSvcrRef"}));
        if (!own.empty()) line.reference = own;
      };
      if (!ownAmounts) {
        StatementLine line = base;
        const bool credit = indicator == "CRDT";
        line.amount = credit ? amount.value : -amount.value;
        line.currency = amount.currency;
        fill(line, details.empty() ? pugi::xml_node() : details.front(), credit);
        read.lines.push_back(std::move(line));
        continue;
      }
      for (const pugi::xml_node& tx : details) {
        StatementLine line = base;
        const Amount own = AmountOf(TransactionAmount(tx));
        std::string txIndicator = Text(Child(tx, "CdtDbtInd"));
        if (txIndicator.empty()) txIndicator = indicator;
        if (!own.read) {
          line.error = where + Tr("CamtStatement", "сумата на TxDtls не може да бъде прочетена") +
                       (own.why.empty() ? "" : ":" + own.why);
        } else if (txIndicator != "CRDT" && txIndicator != "DBIT") {
          line.error =
              where + "CdtDbtInd \"" + txIndicator + Tr("CamtStatement", "\" не е CRDT или DBIT");
        } else {
          const bool credit = txIndicator == "CRDT";
          line.amount = credit ? own.value : -own.value;
          line.currency = own.currency.empty() ? amount.currency : own.currency;
          fill(line, tx, credit);
        }
        read.lines.push_back(std::move(line));
      }
    }
  }
  return read;
}

}  // namespace taliro
