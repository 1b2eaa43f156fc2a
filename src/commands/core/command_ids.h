/*
 * Gives each command a number that the rest of the program passes around: CommandRouter keys its
 * handlers by it and CommandString finds texts by it. Two commands with one number would share
 * handlers and text, so a new one needs a number not used here. Some rows of the string table
 * spell the number out instead of naming the constant, and a value changed here would not reach
 * them.
 */
#pragma once
// Command ids of the menus, accelerators and toolbar. The numbers are the ones the string
// table and the settings of older versions use, so they stay fixed.

namespace taliro::cmd {

// File
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileMru1 = 57616;  // the recent files take 57616 to 57619
// A recent file's command is kFileMru1 plus its slot, 0 to 3, so the last is 57616 + 4 - 1 =
// 57619.
inline constexpr int kRecentFileSlots = 4;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;

// Edit
inline constexpr int kWebSite = 32778;
inline constexpr int kDeleteAll = 32779;
inline constexpr int kDeleteShown = 32780;
inline constexpr int kDeleteMarked = 32781;
inline constexpr int kCurrencyDesk = 32782;
inline constexpr int kCategoryEditor = 32783;
inline constexpr int kAddOperation = 32784;
inline constexpr int kEditOperation = 32785;
inline constexpr int kSelectAll = 32786;
inline constexpr int kRefresh = 32787;
inline constexpr int kSearch = 32788;
inline constexpr int kLock = 32796;
inline constexpr int kCalculator = 32797;
inline constexpr int kHelp = 32799;
inline constexpr int kIncludeSubcategories = 32800;
inline constexpr int kAddInCategory = 32806;
inline constexpr int kChooseCategory = 32807;
inline constexpr int kOpTypeIncome = 32808;
inline constexpr int kOpTypeExpense = 32809;
inline constexpr int kOpTypeLast = 32810;
inline constexpr int kDblClickAdds = 32811;
inline constexpr int kAutoSave = 32812;
inline constexpr int kResetFilter = 32813;
inline constexpr int kPrintWidths = 32814;
inline constexpr int kDblClickFilters = 32815;
inline constexpr int kShowTodayOnOpen = 32816;
inline constexpr int kShowToday = 32817;
inline constexpr int kSuggestLastRate = 32819;
inline constexpr int kSuggestAverageRate = 32820;
inline constexpr int kSuggestNoRate = 32821;
inline constexpr int kAskRateConfirmation = 32822;
inline constexpr int kAutoOpen = 32823;
// The three recommended sites are not in a row (32824, 32851, 32831), so their ids can't be had by
// adding to the first.
inline constexpr int kRecommendedSite1 = 32824;
inline constexpr int kYearDiagram = 32825;
inline constexpr int kAmountFilter = 32826;
inline constexpr int kImport = 32827;
inline constexpr int kMarkPaid = 32829;
inline constexpr int kCheckUpdate = 32830;
inline constexpr int kRecommendedSite3 = 32831;
inline constexpr int kLoadFilter = 32832;
inline constexpr int kSaveFilter = 32833;
// Both ends belong to the range: 32843 - 32834 + 1 = 10 columns, and 32837 is the fourth. The next
// number is kShowAllColumns, so the range has no room for an eleventh.
inline constexpr int kColumnFirst = 32834;  // one per optional column, in column order
inline constexpr int kColumnLast = 32843;
inline constexpr int kShowAllColumns = 32844;
inline constexpr int kEfficientWork = 32845;
inline constexpr int kBackupDir = 32847;
inline constexpr int kBackupBesideFile = 32849;
inline constexpr int kPermanentLock = 32850;
inline constexpr int kRecommendedSite2 = 32851;

// View
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

// Help
inline constexpr int kTipOfTheDay = 105;

// The toolbar's delete drop-down.
inline constexpr int kDeleteDropDown = 61457;

// Commands of our own, after the numbers the older versions used.
inline constexpr int kUndo = 32900;
inline constexpr int kRedo = 32901;
inline constexpr int kExportCsv = 32902;
inline constexpr int kShowInEuro = 32903;
inline constexpr int kImportStatement = 32904;
inline constexpr int kLanguageBulgarian = 32905;
inline constexpr int kLanguageEnglish = 32906;
inline constexpr int kNewPaymentsInEuro = 32907;
inline constexpr int kCategoryReport = 32910;
// The numbers skipped in this group, such as 32908 and 32911 to 32939, are given to no command
// here.
inline constexpr int kMergeCopy = 32940;

}  // namespace taliro::cmd
