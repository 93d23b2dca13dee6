#!/usr/bin/python3
"""The benchmark's peer for "Save PDF": the same bingo pages drawn with ReportLab.

    /usr/bin/python3 bench/peer/reportlab_cards.py PICTURE OUTPUT [CARDS]

Writes CARDS (1,000 unless given) landscape US Letter pages to OUTPUT: on each, the card picture
at 710 x 511 points with its corner at (33, 35), the title and 25 answers dealt at random from 30
entries, each centred in its cell, as the program lays its card out (the window's card geometry
moved by (15, 25) onto the page). Texts are DejaVu Sans, embedded, as the program's pages have
them. Prints the seconds spent after the imports, for the benchmark to read on its last line.
"""

import random
import sys
import time

from reportlab.lib.pagesizes import letter, landscape
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

# Window points, from the program's card geometry; a page is the window moved by (15, 25).
PAGE_OFFSET = (15, 25)
CANVAS_ORIGIN = (18, 10)
CANVAS_SIZE = (710, 511)
CELL_COLUMN_LEFT = (59, 181, 311, 435, 564)
CELL_ROW_TOP = (118, 194, 273, 351, 428)
CELL_SIZE = (115, 20)
TITLE_RECT = (59, 34, 620, 56)
TITLE_SIZE = 40
CELL_TEXT_SIZE = 12
ENTRIES = 30

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"


def fonts():
    """The regular and bold font names to draw with: DejaVu Sans where installed."""
    try:
        pdfmetrics.registerFont(TTFont("DejaVuSans", FONT_DIR + "DejaVuSans.ttf"))
        pdfmetrics.registerFont(TTFont("DejaVuSans-Bold", FONT_DIR + "DejaVuSans-Bold.ttf"))
        return "DejaVuSans", "DejaVuSans-Bold"
    except Exception:  # no DejaVu: the standard fonts, not embedded
        return "Helvetica", "Helvetica-Bold"


def centred(pdf, font, size, rect, text, page_height):
    """Draws text centred in rect (left, top, width, height in page points from the top)."""
    left, top, width, height = rect
    ascent = pdfmetrics.getAscent(font, size)
    descent = -pdfmetrics.getDescent(font, size)
    baseline_from_top = top + (height - (ascent + descent)) / 2 + ascent
    pdf.setFont(font, size)
    pdf.drawCentredString(left + width / 2, page_height - baseline_from_top, text)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    picture, output = sys.argv[1], sys.argv[2]
    cards = int(sys.argv[3]) if len(sys.argv) > 3 else 1000

    started = time.perf_counter()
    regular, bold = fonts()
    answers = ["Answer %d" % i for i in range(ENTRIES)]
    rng = random.Random(1)
    page_width, page_height = landscape(letter)
    dx, dy = PAGE_OFFSET
    picture_left = CANVAS_ORIGIN[0] + dx
    picture_top = CANVAS_ORIGIN[1] + dy
    title = (TITLE_RECT[0] + dx, TITLE_RECT[1] + dy, TITLE_RECT[2], TITLE_RECT[3])
    cells = [(left + dx, top + dy) + CELL_SIZE for top in CELL_ROW_TOP for left in CELL_COLUMN_LEFT]

    pdf = canvas.Canvas(output, pagesize=(page_width, page_height), initialFontName=regular)
    pdf.setCreator("ReportLab peer")
    for _ in range(cards):
        # The same picture object on every page: ReportLab embeds it once.
        pdf.drawImage(picture, picture_left, page_height - picture_top - CANVAS_SIZE[1],
                      CANVAS_SIZE[0], CANVAS_SIZE[1])
        centred(pdf, bold, TITLE_SIZE, title, "Bingo", page_height)
        # Like the program's deal: 25 different entries while there are enough.
        for cell, answer in zip(cells, rng.sample(answers, len(cells))):
            centred(pdf, regular, CELL_TEXT_SIZE, cell, answer, page_height)
        pdf.showPage()
    pdf.save()
    print("%.3f" % (time.perf_counter() - started))


if __name__ == "__main__":
    main()
