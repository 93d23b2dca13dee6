#pragma once

#include "gui/card/CardLabel.h"
#include "gui/printing/CardDrawing.h"
#include "gui/printing/pdf/PageScene.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>

#include <memory>
#include <utility>

class CardCanvas;
class QPainter;
struct CardPage;
class QWidget;

// Draws the main window's content (its central widget: the card view, the list and buttons, and
// the status row while it shows) onto a page painter, one window point to one page unit, with the
// disclosure triangle left out (it stays on screen). What reaches the page stays vector:
// texts as text and the card picture as the one picture object the window shows.
class WindowCapture
{
public:
    // content: the window's central widget; hidden: the control left out of every capture.
    WindowCapture(QWidget* content, QWidget* hidden);

    // Draws the content with its top-left corner at `at`. Only the part that falls inside `page`
    // (both in the painter's coordinates) is drawn; controls wholly outside it are left out. On a
    // printer or PDF page the card picture is drawn at two pixels a point. Given a card, the card
    // is drawn from it (CardDrawing) in place of the canvas and labels the window shows; the
    // capture then gives only what lies around it.
    void draw(QPainter& painter, const QPointF& at, const QRectF& page, const CardPage* card = nullptr) const;

    // Whether scene() stands for draw() on this page: there the window shows only the card over
    // its plain background, and every label's text goes out as plain glyphs.
    bool hasScene(const QPointF& at, const QRectF& page) const;
    // What draw() draws on a printer or PDF page, in the page's points, for a writer that makes
    // the page itself. Only when hasScene() says so.
    PageScene scene(const QPointF& at, const QRectF& page, const CardPage* card = nullptr) const;

    QWidget* content() const { return m_content; }

private:
    // What of the content shows on a page, and how it can be drawn.
    struct Shown
    {
        QRect rect;                         // in the content's coordinates
        const CardCanvas* canvas = nullptr; // when the card can be drawn by itself
        QRegion rest;                       // what shows besides the card
        bool backgroundOnly = false;        // whether the rest is the content's plain background
    };
    Shown shownOn(const QPointF& at, const QRectF& page) const;

    // The card picture and the labels over it, drawn by themselves, in the content's coordinates;
    // or the card given, drawn from its page where the canvas lies.
    void drawCard(QPainter& capture, const CardCanvas& canvas, const QRect& shown,
                  const CardPage* card) const;
    // The shown labels of the card, each with its top-left corner in the content's coordinates and
    // the text it shows.
    static QList<CardLabel::OnPage> labelsShown(const CardCanvas& canvas, const QRect& shown);

    QWidget* m_content;
    QWidget* m_hidden;
    // Draws given cards; shared by the copies of a capture, with the text layouts it keeps.
    std::shared_ptr<CardDrawing> m_cards = std::make_shared<CardDrawing>(CardDrawing::Look::Window);
};
