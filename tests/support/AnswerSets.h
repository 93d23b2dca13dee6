#pragma once

#include <QString>
#include <QStringList>

// Answers as hosts type them, for the type a card is set in: thirty a pub quiz might have, and
// thirty long ones (up to 32 characters); words of at most ten letters. Tests take the first 25 of
// a set, so that every card holds each of them.
inline const QStringList kTypicalAnswers = {
    "Paris",         "Mount Everest", "Jupiter",    "Mozart",
    "Pacific Ocean", "Amazon River",  "Tokyo",      "Albert Einstein",
    "Nile",          "Marie Curie",   "Mercury",    "Beethoven",
    "Canberra",      "Oxygen",        "Pythagoras", "Jean-Paul Sartre",
    "Leo Tolstoy",   "Van Gogh",      "Elephant",   "Sahara Desert",
    "Isaac Newton",  "Copenhagen",    "Great Wall", "Mona Lisa",
    "Buenos Aires",  "Hydrogen",      "Mars",       "Bach",
    "Blue Whale",    "Cleopatra",
};
inline const QStringList kLongAnswers = {
    "Democratic Republic of the Congo",
    "The Merchant of Venice",
    "Leonardo da Vinci and Raphael",
    "Twenty Thousand Leagues",
    "The Old Man and the Sea",
    "Pride and Prejudice by Austen",
    "The Great Barrier Reef",
    "Saint Petersburg in Russia",
    "Ludwig van Beethoven",
    "Wolfgang Amadeus Mozart",
    "United Nations Security Council",
    "The Space Station in Orbit",
    "Vasco da Gama and Magellan",
    "The Treaty of Versailles",
    "The Statue of Liberty",
    "Isaac Newton and the Apple",
    "The Fall of the Berlin Wall",
    "Cape of Good Hope in Africa",
    "Rio de Janeiro in Brazil",
    "The Tower of London",
    "Alexander the Great of Greece",
    "The Battle of Hastings",
    "Queen Elizabeth the First",
    "The Sistine Chapel Ceiling",
    "Lake Titicaca in South America",
    "The Wright Brothers in 1903",
    "The Magna Carta of 1215",
    "Mount Fuji on the Isle of Honshu",
    "The Hanging Gardens of Babylon",
    "The Great Fire of London",
};
