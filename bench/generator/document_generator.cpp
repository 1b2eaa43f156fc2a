/*
 * Builds a synthetic register from the options, drawing every random choice from one seeded
 * generator. The currencies and the category tree come first, from fixed tables, because the
 * records refer to their ids. A loop then adds operations of one to four payments until the
 * requested number of records is reached. The order of the tables and of the draws is part of the
 * result: an added, removed or moved draw changes what follows it for the same seed.
 */
#include "generator/document_generator.h"

#include <cmath>
#include <vector>

#include "model/cp1251.h"
#include "model/taliro_doc.h"

namespace taliro {
namespace {

// Our own generator and mapping: the standard distributions differ between libraries, and
// the sample document must come out the same everywhere.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  // The SplitMix64 step: the state moves on by a fixed odd constant, wrapping in 64 bits, and the
  // shifts and multiplications mix a copy of it. Any seed will do, 0 included. Each of the methods
  // below takes exactly one such number.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 .. n-1
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>((Next() >> 32) * n >> 32); }
  // Below(100) gives 0 to 99, so Chance(12) holds for 0 to 11.
  bool Chance(uint32_t percent) { return Below(100) < percent; }
  // The top 53 bits, as many as a double holds exactly, are scaled to a fraction from 0 up to but
  // not including 1.
  double Between(double low, double high) {
    return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
  }
  // The list must not be empty, since there would be no element to refer to.
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(static_cast<uint32_t>(items.size()))];
  }

 private:
  uint64_t state_;
};

// A group may have no children, and its records then carry the group's own category. It needs at
// least one description, because one is picked for every operation.
struct Group {
  const char* name;
  std::vector<const char*> children;
  std::vector<const char*> descriptions;
  double low, high;  // usual amount in BGL
  bool income;
};

// The order decides the category ids: the first group is 1 and its five children 2 to 6, so the
// second group is 7. At least one group must have income set, or the search for it in
// GenerateDocument would run past the end.
const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {"Храна",
       {"Хляб и тестени", "Месо и риба", "Плодове и зеленчуци", "Млечни продукти", "Заведения"},
       {"Покупки от кварталния магазин", "Седмично пазаруване в супермаркета",
        "Пазар за плодове и зеленчуци", "Обяд с колеги", "Вечеря за рождения ден на Мария",
        "Хляб, мляко и яйца"},
       2.0,
       120.0,
       false},
      {"Жилище",
       {"Наем", "Електричество", "Вода", "Парно", "Интернет и телефон"},
       {"Месечна сметка", "Наем за апартамента в Лозенец", "Сметка за ток за месеца",
        "Такса за поддръжка на входа", "Абонамент за интернет и телевизия"},
       15.0,
       900.0,
       false},
      {"Транспорт",
       {"Гориво", "Градски транспорт", "Ремонт на колата", "Застраховки"},
       {"Зареждане на бензиностанцията", "Месечна карта за градския транспорт",
        "Смяна на масло и филтри", "Гражданска отговорност", "Такси до летището"},
       1.6,
       650.0,
       false},
      {"Здраве",
       {"Лекарства", "Прегледи"},
       {"Лекарства от аптеката", "Преглед при зъболекаря", "Изследвания в лабораторията"},
       5.0,
       250.0,
       false},
      {"Образование",
       {"Учебници", "Курсове"},
       {"Учебници за новата учебна година", "Курс по английски език", "Школа по плуване"},
       10.0,
       400.0,
       false},
      {"Развлечения",
       {"Кино и театър", "Почивки", "Книги"},
       {"Билети за театър", "Почивка на морето", "Нови книги от книжарницата", "Уикенд в Банско",
        "Концерт в зала „България“"},
       8.0,
       1200.0,
       false},
      {"Дрехи и обувки",
       {},
       {"Зимно яке", "Обувки за децата", "Дрехи от разпродажбата"},
       20.0,
       300.0,
       false},
      {"Доходи",
       {"Заплата", "Хонорари", "Лихви", "Наем от апартамент"},
       {"Заплата за месеца", "Хонорар по граждански договор", "Лихва по депозита",
        "Наем от квартиранти", "Бонус за тримесечието"},
       30.0,
       4200.0,
       true},
      {"Подаръци",
       {},
       {"Подарък за сватба", "Подарък за имен ден", "Цветя за 8 март"},
       10.0,
       200.0,
       false},
  };
  return groups;
}

// Up to three fragments are taken five places apart, so they stay different only while the length
// of this list does not divide 10.
const std::vector<const char*>& NoteFragments() {
  static const std::vector<const char*> notes = {
      "Платено с карта.",
      "Платено в брой.",
      "Касовата бележка е в папката за данъци.",
      "Да се провери в банковото извлечение дали е отчетено.",
      "Разделено поравно с колегите от офиса.",
      "Цената е с включено ДДС.",
      "Следващото плащане е в началото на месеца.",
      "Отстъпка с клиентската карта.",
      "Фактурата е на името на фирмата.",
      "Половината връща Иван до края на месеца.",
      "По договор № 1452 от януари.",
      "Поръчано по телефона, доставено до вратата.",
  };
  return notes;
}

// The rate is the price of one unit in BGL.
struct CurrencyInfo {
  const char* code;
  double rate;
};

// The entry at index i becomes currency id i + 1. The draw of 1 to 4 in GenerateDocument relies on
// there being four entries.
constexpr CurrencyInfo kCurrencies[] = {
    {"USD", 1.81}, {"EUR", 1.95583}, {"GBP", 2.28}, {"CHF", 2.04}};

// Rounds to two decimals with halves away from zero: 12.346 becomes 1235 hundredths, then 12.35.
double Cents(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

DocumentData GenerateDocument(const GeneratorOptions& options) {
  Random random(options.seed);
  DocumentData d;
  if (!options.password.empty()) d.password = ScramblePassword(options.password);

  int32_t currencyId = 0;
  for (const CurrencyInfo& c : kCurrencies) d.currencies.emplace_back(++currencyId, c.code);
  d.lastCurrencyId = currencyId;

  // Each group's own id, then the ids of its children.
  std::vector<std::vector<int32_t>> leaves;
  int32_t categoryId = 0;
  for (const Group& g : Groups()) {
    const int32_t parent = ++categoryId;
    d.categories.emplace_back(parent, Cp(g.name), 0);
    std::vector<int32_t> ids;
    for (const char* child : g.children) {
      d.categories.emplace_back(++categoryId, Cp(child), parent);
      ids.push_back(categoryId);
    }
    // leaves runs parallel to Groups(), so every group needs an entry with something to pick.
    if (ids.empty()) ids.push_back(parent);
    leaves.push_back(std::move(ids));
  }
  d.lastCategoryId = categoryId;

  // A negative count becomes 0. The loop is then never entered, and its division by total never
  // meets a zero.
  const int32_t total = std::max(options.records, 0);
  d.operations.reserve(static_cast<size_t>(total));
  const double firstDay = DateTime::FromCivil(options.firstYear, 1, 1).Value();
  const int days = std::max(options.days, 1);
  const std::vector<const char*>& fragments = NoteFragments();
  size_t incomeGroup = 0;
  while (!Groups()[incomeGroup].income) ++incomeGroup;

  while (static_cast<int32_t>(d.operations.size()) < total) {
    const auto index = static_cast<int64_t>(d.operations.size());
    // The position among all the records gives the day, so dates never go back from one operation
    // to the next. With 1000 records over 365 days, index 500 falls 182 days after the first and
    // index 999 falls 364 days after it.
    const double day = firstDay + std::floor(static_cast<double>(index) * days / total);
    // A whole second between 08:00:00 and 20:59:59, as a fraction of a day.
    const double time = (8 * 3600 + random.Below(13 * 3600)) / 86400.0;
    const DateTime date(day + std::round(time * 86400.0) / 86400.0, DateTime::kValid);

    // The second draw can also land on the income group, so about 22 operations in a hundred are
    // income, not 12.
    const size_t groupIndex =
        random.Chance(12) ? incomeGroup : random.Below(static_cast<uint32_t>(Groups().size()));
    const Group& group = Groups()[groupIndex];
    const int32_t category = random.Pick(leaves[groupIndex]);
    const std::string descr = Cp(random.Pick(group.descriptions));
    std::string notes;
    if (random.Chance(55)) {
      const uint32_t sentences = 1 + random.Below(3);
      const uint32_t first = random.Below(static_cast<uint32_t>(fragments.size()));
      for (uint32_t s = 0; s < sentences; ++s) {
        if (s) notes += ' ';
        // The index wraps round the list: from 10 the three sentences are 10, 3 and 8.
        notes += fragments[(first + s * 5) % fragments.size()];
      }
      notes = Cp(notes);
    }

    int payments = random.Chance(10) ? 2 + static_cast<int>(random.Below(3)) : 1;
    // The last operation is cut to the records still wanted, so the total comes out exact. This
    // goes before the master id is given, because an operation cut to one payment must get 0.
    payments = std::min<int32_t>(payments, total - static_cast<int32_t>(index));
    const int32_t master = payments > 1 ? ++d.lastMasterOpId : 0;
    const double modifiedAfter = random.Below(3 * 86400) / 86400.0;
    for (int p = 0; p < payments; ++p) {
      // Currency, amount and paid mark are drawn for each payment, while the date, description,
      // category and notes are shared by the whole operation.
      const int currency = random.Chance(20) ? 1 + static_cast<int>(random.Below(4)) : 0;
      const double rate =
          currency ? kCurrencies[currency - 1].rate * random.Between(0.97, 1.03) : 1.0;
      const double value = Cents(random.Between(group.low, group.high) / payments);
      // The BGL amount is worked out again from the rounded foreign sum, so that the two agree. At
      // a rate of 1.81, 10.00 gives a sum of 5.52 and an amount of 9.99.
      const double sum = currency ? Cents(value / rate) : value;
      const int32_t paid = random.Chance(90) ? 1 : 0;
      Operation& op = d.operations.emplace_back(
          ++d.lastOperationId, date, descr, group.income ? kIncome : kExpense, category, sum,
          currency, currency ? Cents(sum * rate) : sum, notes, paid, master);
      op.lastModified = DateTime(date.Value() + modifiedAfter, DateTime::kValid);
    }
  }
  return d;
}

}  // namespace taliro
