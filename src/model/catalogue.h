#pragma once
// The document's categories and currencies: the names it refuses twice, the ids it issues and
// the look-ups by id. Whether a record is in use is the document's question, asked before a
// deletion reaches here. Each change is told to a listener, which is how the undo history
// learns what it did.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/built_once.h"
#include "model/records.h"
#include "model/undo_history.h"

namespace taliro {

class CatalogueChanges {
 public:
  virtual ~CatalogueChanges() = default;
  virtual void CategoryChanged(ListEdit<Category> edit) = 0;
  virtual void CurrencyChanged(ListEdit<Currency> edit) = 0;
};

class Catalogue {
 public:
  // Works on the document's lists and counters, which live with the rest of the file's
  // contents.
  Catalogue(std::vector<Category>& categories, int32_t& lastCategoryId,
            std::vector<Currency>& currencies, int32_t& lastCurrencyId)
      : categories_(categories),
        lastCategoryId_(lastCategoryId),
        currencies_(currencies),
        lastCurrencyId_(lastCurrencyId) {}
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  void SetListener(CatalogueChanges* listener) { listener_ = listener; }
  // After the lists were replaced whole.
  void Reset();

  const std::vector<Category>& Categories() const { return categories_; }
  const std::vector<Currency>& Currencies() const { return currencies_; }

  bool AddCategory(const std::string& name, int32_t parentId);
  bool ChangeCategory(int32_t id, const std::string& name, int32_t parentId);
  // Refuses a category with subcategories.
  bool DeleteCategory(int32_t id);
  bool HasSubcategories(int32_t id) const;
  const Category* FindCategory(int32_t id) const;
  // Walks up the parent chain. The walk stops after as many steps as there are categories,
  // so a file whose chains loop answers false instead of hanging.
  bool IsSubcategoryOf(int32_t id, int32_t ancestorId) const;

  bool AddCurrency(const std::string& name);
  bool RenameCurrency(int32_t id, const std::string& name);
  bool DeleteCurrency(int32_t id);
  const Currency* FindCurrency(int32_t id) const;
  // The first currency with exactly this name; null when none has it.
  const Currency* FindCurrencyNamed(const std::string& name) const;

  // Turns each list into its target, as ids pair them, telling every edit; the counters move
  // up to the largest id. No name rule is applied: the targets are whole lists. True when
  // anything changed.
  bool TakeCategories(const std::vector<Category>& target);
  bool TakeCurrencies(const std::vector<Currency>& target);

  // Applies the step's edits of both lists backwards or forwards; false when they do not fit.
  bool Replay(const HistoryStep& step, bool back);

 private:
  size_t CategoryIndex(int32_t id) const;  // npos when absent
  size_t CurrencyIndex(int32_t id) const;

  std::vector<Category>& categories_;
  int32_t& lastCategoryId_;
  std::vector<Currency>& currencies_;
  int32_t& lastCurrencyId_;
  CatalogueChanges* listener_ = nullptr;

  // Caches: id -> first index, built when first needed (by any of the threads reading).
  BuiltOnce categoryIndexBuilt_;
  mutable std::unordered_map<int32_t, uint32_t> categoryIndex_;
  BuiltOnce currencyIndexBuilt_;
  mutable std::unordered_map<int32_t, uint32_t> currencyIndex_;
};

}  // namespace taliro
