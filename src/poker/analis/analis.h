// Poker hand analysers: ten hands side by side (hand index = seat).
// Gin Rummy reuses the marks and categories of two of them as its meld tables.
#pragma once

class AnalisBasic {
public:
  AnalisBasic();
  int marks[10][27];
  int cat[30];
  int score[10];
};

class AnalisWithStrait : public AnalisBasic {
public:
  AnalisWithStrait() = default;
};

class AnalisWithFlash : public AnalisBasic {
public:
  AnalisWithFlash();
  int odd[10];
};
