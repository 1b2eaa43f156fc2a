/*
 * Turns a camt.053 document into statement lines. The bytes are cut into a skeleton and its Ntry
 * pieces; the skeleton is parsed first, then each piece is loaded on its own into one reused
 * document, so an entry's nodes live just until the next entry. Broken XML or a wrong root ends
 * the read with an error and no lines. Faulty data within an entry goes into the error of its own
 * line, and reading goes on. Node lookups pass null nodes through, so absent elements end as empty
 * text.
 */
#include "statements/core/camt_statement.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "model/translate.h"
#include "statements/core/statement_text.h"
#include "statements/core/xml_pieces.h"

namespace taliro {

namespace {

// Element names without their namespace prefix: banks write both "Ntry" and "ns2:Ntry".
std::string_view Local(const pugi::xml_node& node) {
  // The view returned points into the node's own name, so it holds as long as the node's document
  // is not loaded anew.
  const std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Gives the first match among the direct children, not deeper ones. A null node in gives a null
// node out, which lets callers chain lookups without a test at each step.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
  if (!node) return {};
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && Local(c) == name) return c;
  return {};
}

// Matches come in document order. They are handles into the tree, not copies, so they must be used
// before that document is reloaded.
std::vector<pugi::xml_node> Children(const pugi::xml_node& node, std::string_view name) {
  std::vector<pugi::xml_node> found;
  if (!node) return found;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && Local(c) == name) found.push_back(c);
  return found;
}

// The node at the end of a path of child names.
pugi::xml_node Path(pugi::xml_node node, std::initializer_list<std::string_view> names) {
  // One missing step makes node null, and the remaining steps keep it null.
  for (const std::string_view name : names) node = Child(node, name);
  return node;
}

// An absent element and an empty one both give "". Where the difference matters, as in DateOf, the
// node itself is tested.
std::string Text(const pugi::xml_node& node) {
  return node ? std::string(Trimmed(node.text().get())) : std::string();
}

// A party's name, in the older (Dbtr/Nm) and the newer (Dbtr/Pty/Nm) layouts.
std::string PartyName(const pugi::xml_node& parties, std::string_view role) {
  const pugi::xml_node party = Child(parties, role);
  std::string name = Text(Child(party, "Nm"));
  // The newer layout is tried when the older one gives no text, so an empty Nm does not hide a
  // filled Pty/Nm.
  if (name.empty()) name = Text(Path(party, {"Pty", "Nm"}));
  return name;
}

// Joins the unstructured remittance parts with single spaces and passes over blank ones:
// "Invoice", "" and "42" give "Invoice 42".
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

bool Digits(std::string_view text, size_t from, size_t count) {
  // The length test must come first: the loop below indexes text without a check of its own.
  if (from + count > text.size()) return false;
  for (size_t k = from; k < from + count; ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  return true;
}

// Does no checks: callers run Digits over the same range first. Ranges here are at most four
// digits, so n cannot overflow; "2024" goes 2, 20, 202, 2024.
int Number(std::string_view text, size_t from, size_t count) {
  int n = 0;
  for (size_t k = from; k < from + count; ++k) n = n * 10 + (text[k] - '0');
  return n;
}

// An ISO date: YYYY-MM-DD, for a DtTm followed by "T" and the time hh:mm:ss[.s], and either
// by a zone (Z, +02:00). The day is the date written: neither zone moves it.
std::optional<DateTime> IsoDay(std::string_view text, bool withTime) {
  // The size test stands first because the rest index up to position 9. The year is at 0 to 3, the
  // month at 5 and 6, the day at 8 and 9.
  if (text.size() < 10 || !Digits(text, 0, 4) || text[4] != '-' || !Digits(text, 5, 2) ||
      text[7] != '-' || !Digits(text, 8, 2))
    return std::nullopt;
  const std::optional<DateTime> day =
      CheckedDate(Number(text, 0, 4), Number(text, 5, 2), Number(text, 8, 2));
  if (!day) return std::nullopt;
  size_t i = 10;
  if (withTime) {
    // "T12:30:00" takes nine characters, hence i + 9. Seconds may reach 60, which is how a leap
    // second is written.
    if (text.size() < i + 9 || text[i] != 'T' || !Digits(text, i + 1, 2) || text[i + 3] != ':' ||
        !Digits(text, i + 4, 2) || text[i + 6] != ':' || !Digits(text, i + 7, 2) ||
        Number(text, i + 1, 2) > 23 || Number(text, i + 4, 2) > 59 || Number(text, i + 7, 2) > 60)
      return std::nullopt;
    i += 9;
    if (i < text.size() && text[i] == '.') {
      // A point needs at least one digit after it: "12:30:00.5" passes, "12:30:00." is refused.
      const size_t start = ++i;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
      if (i == start) return std::nullopt;
    }
  }
  if (i < text.size() && text[i] == 'Z') {
    ++i;
  } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    // "+02:00" takes six characters. Just its form is checked, since its value has no effect on
    // the day returned.
    if (text.size() < i + 6 || !Digits(text, i + 1, 2) || text[i + 3] != ':' ||
        !Digits(text, i + 4, 2))
      return std::nullopt;
    i += 6;
  }
  // Nothing may be left over. This also refuses a time in a Dt: without withTime,
  // "2024-05-01T10:00:00" stops at the T.
  if (i != text.size()) return std::nullopt;
  return day;
}

// A BookgDt or ValDt: its Dt, else its DtTm. given: the element is there, even when its date
// cannot be read; text: what it holds.
struct Day {
  // Separates an absent element from an unreadable one: the first lets the reader fall back to
  // ValDt, the second is reported with its text.
  bool given = false;
  std::optional<DateTime> date;
  std::string text;
};

Day DateOf(const pugi::xml_node& node) {
  Day day;
  if (!node) return day;
  day.given = true;
  // A Dt that is present decides, even when unreadable; DtTm is not tried after it.
  if (const pugi::xml_node dt = Child(node, "Dt")) {
    day.text = Text(dt);
    day.date = IsoDay(day.text, false);
  } else {
    day.text = Text(Child(node, "DtTm"));
    day.date = IsoDay(day.text, true);
  }
  return day;
}

// The bank transaction code: the bank's own (Prtry/Cd), else ISO's domain, family and
// sub-family, "PMNT/RCDT/ESCT".
std::string TransactionCode(const pugi::xml_node& code) {
  std::string text = Text(Path(code, {"Prtry", "Cd"}));
  if (!text.empty()) return text;
  const pugi::xml_node domain = Child(code, "Domn");
  // Empty parts take their slash with them: a domain PMNT with no family code and sub-family ESCT
  // gives "PMNT/ESCT".
  for (const pugi::xml_node& part :
       {Child(domain, "Cd"), Path(domain, {"Fmly", "Cd"}), Path(domain, {"Fmly", "SubFmlyCd"})}) {
    const std::string p = Text(part);
    if (p.empty()) continue;
    if (!text.empty()) text += '/';
    text += p;
  }
  return text;
}

// value and currency are filled just when read is true. An absent Amt leaves why empty, and
// callers then leave out the colon before it.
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
  // An empty text or a point at either end fails at once; the loop then admits digits and points.
  // A minus is neither, so "-5.00" fails here too.
  bool iso = !text.empty() && text.front() != '.' && text.back() != '.';
  size_t points = 0;
  for (const char c : text) {
    if (c == '.') ++points;
    iso = iso && ((c >= '0' && c <= '9') || c == '.');
  }
  // The reader's value counts just when the stricter test above passed as well: "1.234.56" has two
  // points and is refused whatever the reader makes of it.
  const AmountReading reading = ReadStatementAmount(text, '.');
  if (iso && points <= 1 && reading.value) {
    a.value = *reading.value;
    a.currency = amt.attribute("Ccy").value();
    a.read = true;
    return a;
  }
  // The reasons go from the most particular: a leading minus, then a well-formed text the reader
  // could not turn into a value, then anything else, an empty text included.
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
  XmlPieces pieces = CutXmlPieces(bytes, "Ntry");
  const std::string& skeleton = pieces.skeleton;
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_buffer(skeleton.data(), skeleton.size());
  if (!parsed) {
    // The parser's offset counts within the skeleton. It is mapped back to the file before the
    // line is looked up, or the message would name a wrong line.
    read.error =
        Tr("CamtStatement", "ред ") +
        std::to_string(LineOfOffset(bytes, pieces.FileOffset(static_cast<size_t>(parsed.offset)))) +
        ": XML: " + parsed.description();
    return read;
  }
  // load_buffer has made its own copy, so the skeleton's memory can go before the entries are
  // read. The reference skeleton now names an empty string and must not be read again.
  std::string().swap(pieces.skeleton);
  pugi::xml_document entryXml;
  const pugi::xml_node document = xml.document_element();
  const pugi::xml_node root = Child(document, "BkToCstmrStmt");
  if (Local(document) != "Document" || !root) {
    read.error = Tr("CamtStatement", "елемент ") + std::string(Local(document)) +
                 Tr("CamtStatement", ": не е извлечение camt.053 (липсва Document/BkToCstmrStmt)");
    return read;
  }
  // Counts entries across all Stmt elements without starting again, so "Ntry 7" means the seventh
  // of the file.
  int32_t number = 0;
  for (const pugi::xml_node& statement : Children(root, "Stmt")) {
    for (pugi::xml_node entry : Children(statement, "Ntry")) {
      // The attribute holds an index into pieces. An entry without it, or with an index out of
      // range, is read from the skeleton's own tree.
      if (const pugi::xml_attribute k = entry.attribute(kXmlPieceAttribute);
          k && k.as_ullong() < pieces.pieces.size()) {
        const XmlPiece& piece = pieces.pieces[k.as_ullong()];
        // A piece has no XML declaration or byte order mark of its own, so it is parsed in the
        // encoding found for the skeleton.
        const pugi::xml_parse_result own =
            entryXml.load_buffer(bytes.data() + piece.begin, piece.end - piece.begin,
                                 pugi::parse_default, parsed.encoding);
        // An entry that is not well-formed voids the whole read, including lines already gathered.
        if (!own) {
          read.lines.clear();
          // own.offset counts from the start of the piece, so piece.begin is added to reach the
          // file's offset.
          read.error =
              Tr("CamtStatement", "ред ") +
              std::to_string(LineOfOffset(bytes, piece.begin + static_cast<size_t>(own.offset))) +
              ": XML: " + own.description();
          return read;
        }
        entry = entryXml.document_element();
      }
      ++number;
      const std::string where = "Ntry " + std::to_string(number) + ": ";
      StatementLine base;
      base.source = number;
      const std::string indicator = Text(Child(entry, "CdtDbtInd"));
      // A booking date that cannot be read is refused, not replaced by the value date.
      const char* dateElement = "BookgDt";
      Day date = DateOf(Child(entry, "BookgDt"));
      if (!date.given) {
        dateElement = "ValDt";
        date = DateOf(Child(entry, "ValDt"));
      }
      const Amount amount = AmountOf(Child(entry, "Amt"));
      base.reference = Text(Child(entry, "AcctSvcrRef"));
      base.kind = TransactionCode(Child(entry, "BkTxCd"));
      // One error is kept per entry, the first in this order: no date, unreadable date, unreadable
      // amount, unknown direction.
      if (!date.given) {
        base.error = where + Tr("CamtStatement", "няма дата (BookgDt или ValDt)");
      } else if (!date.date) {
        base.error = where + WithArgs(Tr("CamtStatement", "датата (%1) \"%2\" не е възможна дата"),
                                      {dateElement, date.text.substr(0, 40)});
      } else if (!amount.read) {
        base.error = where + Tr("CamtStatement", "сумата (Amt) не може да бъде прочетена") +
                     (amount.why.empty() ? "" : ":" + amount.why);
      } else if (indicator != "CRDT" && indicator != "DBIT") {
        base.error =
            where + "CdtDbtInd \"" + indicator + Tr("CamtStatement", "\" не е CRDT или DBIT");
      }
      // The failed entry still yields a line, with its number, reference and kind, so it stays
      // visible in the result.
      if (!base.error.empty()) {
        read.lines.push_back(base);
        continue;
      }
      base.date = *date.date;
      std::vector<pugi::xml_node> details;
      for (const pugi::xml_node& group : Children(entry, "NtryDtls"))
        for (const pugi::xml_node& tx : Children(group, "TxDtls")) details.push_back(tx);
      // An entry is split just when it has several TxDtls and each carries an amount. With three
      // of them and one amount absent it stays one line, as the parts could not make up the whole.
      bool ownAmounts = details.size() > 1;
      for (const pugi::xml_node& tx : details) ownAmounts = ownAmounts && TransactionAmount(tx);
      // The payee is the other side: the debtor when money comes in, the creditor when it goes
      // out. A transaction's own reference and code replace the entry's just when not empty, and
      // tx may be null, which leaves base's values.
      auto fill = [&](StatementLine& line, const pugi::xml_node& tx, bool credit) {
        const pugi::xml_node parties = Child(tx, "RltdPties");
        line.payee = PartyName(parties, credit ? "Dbtr" : "Cdtr");
        line.memo = Remittance(tx);
        if (line.memo.empty()) line.memo = Text(Child(entry, "AddtlNtryInf"));
        const std::string own = Text(Path(tx, {"Refs", "AcctSvcrRef"}));
        if (!own.empty()) line.reference = own;
        const std::string code = TransactionCode(Child(tx, "BkTxCd"));
        if (!code.empty()) line.kind = code;
      };
      if (!ownAmounts) {
        StatementLine line = base;
        const bool credit = indicator == "CRDT";
        line.amount = credit ? amount.value : -amount.value;
        line.currency = amount.currency;
        // The entry's amount stands for the whole, while payee and memo come from the first
        // transaction, if there is one.
        fill(line, details.empty() ? pugi::xml_node() : details.front(), credit);
        read.lines.push_back(std::move(line));
        continue;
      }
      for (const pugi::xml_node& tx : details) {
        StatementLine line = base;
        const Amount own = AmountOf(TransactionAmount(tx));
        std::string txIndicator = Text(Child(tx, "CdtDbtInd"));
        // A transaction may run against its entry: a CRDT entry of 100 made of 120 CRDT and 20
        // DBIT gives lines of 120 and -20. Without its own indicator it takes the entry's.
        if (txIndicator.empty()) txIndicator = indicator;
        // A transaction that cannot be read becomes an error line by itself; its siblings are
        // still read.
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
