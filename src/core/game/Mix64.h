#pragma once

#include <QtGlobal>

// The 64-bit finaliser of splitmix64: every bit of the input reaches every bit of the result.
// Decks draw from it and batches key their lines with it; its constants never change, or decks
// printed before would be dealt differently.
inline quint64 mix64(quint64 x)
{
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}
