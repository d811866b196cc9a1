// What a player reads, in the chosen language (GNU gettext, domain "pitchquiz").
//
//   ui::label(root, kTitle, tr("CARD GALLERY"), ui::text::kTitle);
//   text = ui::fill(trn("{} ITEM", "{} ITEMS", n), ui::number(n));
//   constexpr const char* kNames[] = {N_("PACE"), N_("SHOOTING")};  // marked; tr() when shown
//   trc("higher or lower", "PACE")  // the same English text, read in a sentence
//
// Everything else stays as it is: log lines, preference keys, file and object
// names. `xgettext` finds the texts by these five names (the `pot` target).
#pragma once

#include <string>
#include <string_view>

// Marks a text for the catalogue without translating it here (tables of texts).
#define N_(text) text
// The same for a text in a context (trc() when shown).
#define NC_(context, text) text

namespace game::ui {

// The text in the current language, or the text itself when there is no
// translation (English, or a language not chosen).
const char* tr(const char* text);
// The singular or plural form for `n`, by the current language's plural rule.
const char* trn(const char* singular, const char* plural, long long n);
// A table's text (marked with N_) in the current language.
std::string tr(std::string_view text);
// `text` where it stands in `context` (gettext's message context): for an English
// text another language words differently there ("PACE" alone, and in "HAS MORE
// PACE THAN"); the text itself when the catalogue has none.
const char* trc(const char* context, const char* text);

// Whether `word` starts with a vowel (accented ones too), for the languages that
// elide before one (French "QUE" becomes "QU'" before "André").
bool startsWithVowel(std::string_view word);

// `pattern` with each "{}" replaced by the next value, in order.
std::string fill(std::string_view pattern, std::string_view a);
std::string fill(std::string_view pattern, std::string_view a, std::string_view b);
std::string fill(std::string_view pattern, std::string_view a, std::string_view b, std::string_view c);

// A number with `places` decimals and the current language's decimal mark
// (1.5 in English, 1,5 in the others).
std::string decimal(double value, int places);

// A percentage with `places` decimals as the language writes it: 2.6% (en, it,
// pt_BR), 2,6 % (de, es: a no-break space), 2,6 % (fr: a narrow no-break space).
std::string percent(double value, int places);

// A calendar date as the current language writes it: 2026-12-26 (en, as the
// game always showed it), 26.12.2026 (de), 26/12/2026 (es, fr, it, pt_BR).
std::string date(int year, int month, int day);

// An integer with the current language's thousands separator: 1,234 (en),
// 1.234 (de, es, it, pt_BR), 1 234 (fr, a narrow no-break space).
std::string number(long long n);

}  // namespace game::ui

using game::ui::tr;
using game::ui::trc;
using game::ui::trn;
