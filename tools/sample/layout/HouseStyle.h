#pragma once

#include "sample/layout/SpreadDraft.h"

/// The colours and page furniture that all the magazines share.
namespace quillo::sample {

constexpr QColor paper = rgb(0xF8F3E8);
constexpr QColor printInk = rgb(0x2A2724);
constexpr QColor faintInk = rgb(0x80786C);
constexpr QColor ruleColor = rgb(0xD6CCB8);
constexpr double margin = 84;
constexpr double columnWidth = pageWidth - 2 * margin;

/// Blank paper with the running feet of the book's nth spread, counted from 0.
Drawing paperPages(const Issue& issue, qsizetype spreadIndex);
/// A kicker over a title, at the head of the page that starts at x.
Drawing heading(double x, const QString& kicker, const QString& title, const QColor& accent);
/// The face of a rounded button.
Drawing pill(const QString& label, const QColor& fill, const QColor& text);

Drawing frontCover(const Issue& issue);
Drawing backCover(const Issue& issue);

} // namespace quillo::sample
