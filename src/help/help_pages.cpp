// The texts of the help pages. Each page places at most its number of lines; the captions of
// the see-also links name the pages they lead to.
#include "help/help.h"
#include "state/codes.h"

namespace {

// Supplies the help panel with its texts: constant tables of pages, one table per card game and
// one shared by the poker games, found by game code and page number. The how-to-learn page of five
// games is not stored in their tables but assembled from one common text, with a reworded copy for
// Thousand, where three hands are played. The lookup checks the page number first, then serves
// that assembled page, and only then turns to the tables. What it returns points into static
// storage, so callers read it without copying or freeing, and null tells them to offer no such
// page.
const char* const kHowToLearnTitle = "             HOW   TO   LEARN";
// The leading blanks are measured, not ignored: centred_title_left subtracts their width so that
// the visible words end up in the middle of the panel. With a panel 791 wide, words 191 wide and
// blanks 60 wide, the label goes to (791 - 191) / 2 - 60 = 240 and the words start at 300, leaving
// 300 on each side. Blanks wider than the space left of the words would clamp the label at 0 and
// push the words right of the centre.
const char* const kScoringTitle = "              S C O R I N G";

// Each entry fills one label, so a sentence is broken by hand where the next entry begins, and an
// entry of one blank makes an empty line. There are 19 entries, 0 to 18, for a page with 21
// places; help_show_page drops entries beyond the places without a sign. how_to_learn_three
// replaces entries by their position, so inserting, removing or moving a line here means
// renumbering there, or the Thousand page will overwrite the wrong sentences.
const std::vector<std::string> kHowToLearn = {
    "These pages explain the rules and the scoring of the game. The quickest way",
    "to learn it is to watch the computer play, and then to play yourself.",
    " ",
    "In the Demo mode the computer plays both hands, and you look over the",
    "shoulder of the lower player: you see his cards, the opponent's stay hidden.",
    "In the Test mode every card lies face up, so that you can judge the tactical",
    "variants the computer chooses.",
    "In both modes the game stops before the lower player leads: click the mouse",
    "button to continue.",
    " ",
    "Speed up and Speed down in the Options section make the computer play faster",
    "or slower.",
    "Save and Restore in the Game section keep a game for later and bring it back;",
    "New game abandons the game on the table and deals a new one.",
    " ",
    "True game is the game itself: you see your own cards, and the opponent's",
    "cards stay hidden.",
    "Sharper shows every card, yours and the opponent's, as if the pack were",
    "marked: you play the role of a sharper.",
};

// The same page for Thousand, where three hands are played.
std::vector<std::string> how_to_learn_three() {
  // Works on a copy because the common text is const and the other four games still show it
  // unchanged. The edits below only overwrite existing entries, so the count stays at 19 and the
  // page layout needs no change. The positions count from 0 and include the blank entries at 2, 9
  // and 14.
  std::vector<std::string> lines = kHowToLearn;
  // Entries 3 and 4 are one sentence spread over two labels, so they are replaced together: "both
  // hands" becomes "all three hands" here, and the single opponent becomes "the other two" in the
  // next entry.
  lines[3] = "In the Demo mode the computer plays all three hands, and you look over the";
  lines[4] = "shoulder of the lower player: you see his cards, the other two stay hidden.";
  // Each click plays one turn of the lower player: a bid, a card passed, a card played.
  lines[7] = "In both modes the game stops before each turn of the lower player: click the";
  // The longer wording of entry 7 leaves no room for "mouse" at its end, where the common text has
  // it, so the word moves down to this entry. Replacing entry 7 alone would make the page read
  // "click the button to continue".
  lines[8] = "mouse button to continue.";
  // Again a pair that must change together. The common text breaks between "the opponent's" and
  // "cards stay hidden."; here the break falls between "both" and "opponents", so the old entry 16
  // would no longer finish the sentence.
  lines[15] = "True game is the game itself: you see your own cards, and the cards of both";
  lines[16] = "opponents stay hidden.";
  // Only the first half of this sentence names the opponents. It still ends in "as if the pack
  // were", so entry 18, "marked: you play the role of a sharper.", follows on unchanged. A new
  // ending here would need entry 18 replaced too.
  lines[17] = "Sharper shows every card, yours and both opponents', as if the pack were";
  // The caller receives its own vector. In help_page it is a temporary that lives until the
  // array's initialiser has been evaluated, long enough for how_to_learn to copy it into the page.
  return lines;
}

// Builds page 4 for one game from its three see-also captions and a text, the common one unless
// another is passed. The captions are matched by their wording in page_named, not by position, so
// a caption spelled differently from the ones listed there gives no link; for the rules page the
// words "Rules of card game" at the start are enough. A blank caption fills a slot without making
// a link. For Bezique, "Scoring" leads to page 2 and " " to nothing, so page_links leaves the
// third link label hidden.
HelpPage how_to_learn(const char* l2, const char* l3, const char* l4,
                      const std::vector<std::string>& lines = kHowToLearn) {
  // The numbers are the top of the first line, the distance between lines and the number of
  // places. Line i stands at 36 + 19 * i: the last of the 19 texts, i = 18, at 378, and the last
  // place, i = 20, at 416, which keeps clear of "See also:" at 462. The panel has 23 line labels,
  // so places must not exceed 23. The lines are copied into the page, so it does not depend on the
  // vector passed in.
  return {kHowToLearnTitle, 36, 19, 21, lines, {l2, l3, l4}};
}

// --- Terts ------------------------------------------------------------------------------

const HelpPage kTerts[3] = {
    {"   RULES OF CARD GAME TERTS",
     51,
     22,
     18,
     {
         "Terts is played by 2 players with a pack of 32 cards (the 2s to 6s are removed),",
         "to 501 points. Each player is dealt 9 cards. The rest of the pack is the stock;",
         "its top card is turned face up and its suit is the trump.",
         "While the stock lasts there is no duty to follow suit or to trump: any card",
         "may be played. The higher card of the suit led, or a trump, wins the trick.",
         "The winner of a trick leads to the next one, and both players draw a card.",
         "When the last 2 cards of the stock are taken, the second stage begins: you",
         "must follow suit, else trump, else play any card, and win the trick if you can.",
         "The holder of the 7 of trump may exchange it for the turned card after any of",
         "the first 6 tricks, as long as the stock is not exhausted.",
         "Combinations are announced before your own lead or after the opponent's",
         "lead. They are compared, and only the stronger one scores. The winning",
         "combination must be shown.",
         "The jack of trump may be played as the player pleases all game long.",
     },
     {"Scoring", "Strategy", "How to learn"}},
    {kScoringTitle,
     36,
     19,
     21,
     {
         "Card points: ace 11, ten 10, king 3, queen 2, jack of trump 20, other jacks 1,",
         "nine of trump 13. The sevens, the eights and the plain nines count nothing.",
         " ",
         "Combinations, in order of seniority:",
         "     four jacks - 200 points;",
         "     four aces, four kings or four queens - 100 points;",
         "     a run of 5 to 8 cards in one suit - 100 points;",
         "     a run of 4 cards in one suit - 50 points;",
         "     a run of 3 cards in one suit (terts) - 20 points.",
         "Runs are compared by length, then by their highest card: K-Q-J beats 10-9-8.",
         "Of two equal runs the one announced first wins.",
         " ",
         "The marriage (king and queen of trump) may be declared at any time. It",
         "always counts and is worth 20 points.",
         " ",
         "The last trick scores 10 points. Its winner deals the next hand, and the",
         "opponent leads to the first trick.",
     },
     {"Rules of card game TERTS", "Strategy", "How to learn"}},
    {"             S T R A T E G Y",
     36,
     19,
     21,
     {
         "A long run may be announced in parts, one part before each card you play.",
         "With K-Q-J-10 of a suit you may announce Q-J-10 for 20, then K-Q-J for 20,",
         "and then K-Q-J-10 for 50, over three tricks.",
         " ",
         "A card already scored in a run cannot count again in a lower run of the same",
         "class: after 10-9-8-7 of spades for 50, a drawn jack of spades allows",
         "J-10-9-8 or J-10-9-8-7, but not J-10-9.",
         " ",
         "With several combinations announce the best one: when it wins, the others",
         "count too.",
         " ",
         "Count how many announcements you still need to win the game.",
         " ",
         "Keep the jack of trump for the last trick, or use it against the opponent's",
         "ace or ten when your remaining cards can still take the last trick.",
     },
     {"Rules of card game TERTS", "Scoring", "How to learn"}},
};

// --- Piquet -----------------------------------------------------------------------------

const HelpPage kPiquet[3] = {
    {"   RULES OF CARD GAME PIQUET",
     59,
     23,
     17,
     {
         "Piquet is played by 2 players with 32 cards (the 2s to 6s are removed). The",
         "cards rank ace, king, queen, jack, 10, 9, 8, 7. The deal alternates.",
         "In the trump mode the non-dealer names the trump suit.",
         "Each player receives 12 cards. The other 8 cards are the talon: 5 for the",
         "non-dealer (the elder hand) and 3 for the dealer (the younger hand).",
         "Each player must exchange at least 1 card; the non-dealer at most 5.",
         "Both players announce how many cards they leave in the talon.",
         "In the trump mode a non-dealer who names the trump before exchanging may",
         "look at the dealer's 3 talon cards.",
         "Exchange to build the longest suit, the longest run of consecutive cards in",
         "one suit and the best set of cards of one rank, then declare them.",
         "In play you must follow suit; when you cannot, you must trump (in the trump",
         "mode), otherwise play any card. The higher card of the suit led wins.",
     },
     {"Scoring", "Bonuses", "How to learn"}},
    {kScoringTitle,
     42,
     19,
     21,
     {
         "In play you score 1 point for each card you lead and 1 point for each trick",
         "you win; the last trick scores 4. Winning more tricks than the opponent",
         "scores 10 more.",
         "Capot (all 12 tricks) scores 40, or 80 when it was announced before the",
         "exchange (opened capot).",
         "Repique: reaching 30 points in declarations before the opponent scores",
         "anything brings 60 points more.",
         "Pique: reaching 30 points in declarations and play before the opponent",
         "scores anything brings 30 points more.",
         "Carte blanche (a hand without king, queen or jack) scores 10.",
         " ",
         "A partie is 6 deals. When the scores are tied after 6 deals, two more deals",
         "are played, and so again after 8, 10 and 12 deals.",
         " ",
         "The winner has the higher score at the end of the partie. If the loser has",
         "scored 100 points or more, he pays the difference of the scores plus 100;",
         "otherwise he pays the sum of the scores plus 100.",
     },
     {"Rules of card game PIQUET", "Bonuses", "How to learn"}},
    {"    BONUSES FOR DECLARATIONS",
     40,
     19,
     21,
     {
         "The declarations are made in this order: point, sequence, set.",
         "Point: the most cards in one suit. Sequence: the longest run of consecutive",
         "cards in one suit. Set: three or four aces, kings, queens, jacks or tens.",
         "Only the better declaration of each kind scores.",
         " ",
         "Equal points are compared by the value of their cards: ace 11, king, queen,",
         "jack and 10 count 10, the 9 counts 9, the 8 counts 8 and the 7 counts 7.",
         "A point scores its number of cards.",
         " ",
         "Sequences are compared by length, then by their top card. A sequence of 3",
         "cards scores 3, of 4 cards 4, of 5 cards 15, of 6 cards 16, of 7 cards 17",
         "and of 8 cards 18.",
         " ",
         "Three of a rank score 3, four of a rank 14. Four tens beat three aces.",
         "The holder of the better set also scores his lower sets.",
         " ",
         "A player whose 12 cards all stand in winning combinations scores 30 more.",
     },
     {"Rules of card game PIQUET", "Scoring", "How to learn"}},
};

// --- Bezique ----------------------------------------------------------------------------

const HelpPage kBezique[2] = {
    {"   RULES OF CARD GAME BEZIQUE",
     42,
     23,
     18,
     {
         "Bezique is played by 2 players with two packs of 32 cards shuffled together.",
         "Each player receives 8 cards; the next card is turned face up, and its suit",
         "is the trump. The game is played to 1000 points.",
         "The cards rank ace, 10, king, queen, jack, 9, 8, 7.",
         " ",
         "While the pack lasts any card may be played. The higher card of the suit",
         "led, or a trump, wins the trick; of two equal cards the one led wins.",
         "The winner leads to the next trick, and both players draw a card.",
         " ",
         "After the last card of the pack is drawn you must follow suit, else trump,",
         "else play any card.",
         " ",
         "One combination may be announced after you lead to a trick. There is no",
         "announcement before 4 tricks are held, and none after the pack is exhausted.",
     },
     {"Scoring", "How to learn", "How to learn"}},
    {kScoringTitle,
     38,
     19,
     21,
     {
         "Card points: ace 11, 10 10, king 4, queen 3, jack 2.",
         " ",
         "Combinations:",
         "     four aces 100, four kings 80, four queens 60, four jacks 40;",
         "     marriage (king and queen of one suit) 20, trump marriage 40;",
         "     double marriage 40, double trump marriage 80;",
         "     bezique (queen of spades and jack of diamonds) 40,",
         "     double bezique 500;",
         "     the major quint (ace, king, queen, jack and 10 of one suit) 100,",
         "     in trump 250.",
         " ",
         "The 7 of trump scores 10 when it is dealt, exchanged or turned up.",
         "The last trick scores 10.",
         " ",
         "When the setting that counts the pictures is off, the kings, queens and",
         "jacks taken in tricks count nothing, and the ace and the 10 count 10 each.",
     },
     {"Rules of card game BEZIQUE", "Rules of card game BEZIQUE", "How to learn"}},
};

// --- Bela -------------------------------------------------------------------------------

const HelpPage kBela[3] = {
    {"     RULES OF CARD GAME BELA",
     59,
     23,
     17,
     {
         "Bela (Claberjas) is played by 2 players with 32 cards, to 501 points.",
         "Each player is dealt 6 cards; the top card of the stock proposes the trump.",
         "When a trump is chosen, each player receives 3 more cards, and the pack is",
         "turned so that its last card shows.",
         "The combinations are declared first; then the tricks are played for card",
         "points.",
         "In the plain suits the cards rank ace, 10, king, queen, jack, 9, 8, 7; in",
         "trump they rank jack, 9, ace, 10, king, queen, 8, 7.",
         "You must follow suit, and win a trump lead if you can; when you cannot",
         "follow suit you must trump; otherwise play any card.",
         "The king and the queen of trump are the Bela: 20 points besides any other",
         "sequence, which may be declared as long as you hold its king or queen.",
     },
     {"Scoring", "How to bid", "How to learn"}},
    {kScoringTitle,
     36,
     19,
     21,
     {
         "Card points: ace 11, 10 10, king 4, queen 3, jack of trump 20, other jacks 2,",
         "nine of trump 14. The sevens, the eights and the plain nines count nothing.",
         " ",
         "Sequences: four cards in a row in one suit (the fifty) score 50 points,",
         "three cards (the terts) 20 points.",
         "Only the holder of the best sequence scores. Sequences are compared by",
         "length, then by their top card; of equal ones the announcer's (the",
         "non-dealer's) wins.",
         "The holder of the best sequence also scores his lower sequences.",
         "Sequences must be shown.",
         " ",
         "The last trick scores 10, the Bela 20.",
     },
     {"Rules of card game BELA", "How to bid", "How to learn"}},
    {"HOW TO BID (accept a suit as trump for the hand)",
     42,
     19,
     21,
     {
         "After 6 cards are dealt, the turned card proposes the first trump. The",
         "non-dealer accepts it or passes, then the dealer.",
         "If both refuse it, each may in the same order name any other suit or pass.",
         "If every suit is refused, the first non-dealer deals again; the deal",
         "alternates until a trump is chosen.",
         "The bidder must score more than the opponent; otherwise all his points go",
         "to the opponent.",
         " ",
         "On the screen the central panel shows the sign of the proposed suit: click",
         "the sign to take the suit as trump, or \"Pass\" to refuse it.",
         "For the second trump a panel shows the signs of the 3 other suits, with its",
         "own \"Pass\" to refuse again.",
         "A brown cross on a suit sign marks a suit refused by the lower player, a blue",
         "cross a suit refused by the upper player.",
     },
     {"Rules of card game BELA", "Scoring", "How to learn"}},
};

// --- Thousand ---------------------------------------------------------------------------

const HelpPage kThousand[3] = {
    {"     RULES OF CARD GAME THOUSAND",
     51,
     22,
     18,
     {
         "Thousand is played by 3 players with 24 cards (the 2s to 8s are removed), to",
         "1000 points. The cards rank ace, 10, king, queen, jack, 9. The deal passes in",
         "turn.",
         "Each player receives 7 cards; the remaining 3 cards are the talon, which goes",
         "to the winner of the bidding, who leads to the first trick.",
         "Points are scored for the cards taken in tricks and for marriages. A marriage",
         "(king and queen of one suit) is declared by leading its king or queen while",
         "holding the other card; it cannot be declared in the first trick.",
         "There is no trump at the start: a declared marriage makes its suit trump.",
         "You must follow suit, else trump, else play any card.",
         "A player who reaches the barrel (880 points, or the point chosen in the",
         "settings) scores nothing for his tricks there. He wins by taking the bidding",
         "and making his contract, at least the points still needed (120 at 880),",
         "within 3 deals; after 3 deals without a contract he falls back by those",
         "points, and a failed contract costs the contract.",
         "Nobody may bid above 120 without a marriage among the 7 cards dealt.",
     },
     {"Scoring", "To lead to the first trick", "How to learn"}},
    {kScoringTitle,
     39,
     19,
     21,
     {
         "Card points: ace 11, 10 10, king 4, queen 3, jack 2, nine nothing.",
         " ",
         "Marriages: spades 40, clubs 60, diamonds 80, hearts 100.",
         "A new marriage changes the trump.",
         " ",
         "The winner of the bidding must make his contract; if he fails, the contract",
         "is subtracted from his score. The other players score what they take,",
         "rounded down to a multiple of 5. A score stops at the barrel point, unless",
         "the settings let a player win beyond it without the barrel.",
         " ",
         "A player who takes no point in 3 deals running, when he is not the bidder,",
         "loses 120 points.",
         " ",
         "A bidder whose cards prove too weak after the talon may concede the deal",
         "(Distribute) before the first card is played, at most 2 times a game (3 if",
         "so set), and not while a player is on the barrel: he loses nothing, and each",
         "opponent scores half his bid, rounded down to a multiple of 5.",
     },
     {"Rules of card game THOUSAND", "To lead to the first trick", "How to learn"}},
    {"     TO LEAD TO THE FIRST TRICK",
     50,
     22,
     17,
     {
         "The player to the left of the dealer must bid 100. Bids rise by 5: the first",
         "raise is 105. The bidding ends when 2 of the 3 players have dropped.",
         "The winner shows the 3 talon cards and takes them, then gives one of his 10",
         "cards to each opponent, so that every player holds 8 cards.",
         "He may raise his contract, and he scores only the amount declared: 212",
         "points taken against a contract of 145 score 145.",
         " ",
         "On the screen a small white star in a corner marks the dealer. Each player's",
         "plate shows his Bid (100 for the player to the left of the dealer, who on the",
         "barrel must bid the points still needed; a red cross once he has dropped out;",
         "the declarer's contract once it is named), the Deal points taken so far, and",
         "the Total score, with the points of the deal added as they are taken.",
         "A player on the barrel gets a small dark red barrel at the edge of the screen,",
         "by his cards, for each deal he spends there; his Bid stays in its box.",
     },
     {"Rules of card game THOUSAND", "Scoring", "How to learn"}},
};

// --- Gin Rummy (no page 3) --------------------------------------------------------------

const HelpPage kGin[3] = {
    {"          DEAL  AND  DISCARD",
     41,
     21,
     17,
     {
         "Gin Rummy is played by 2 players with a pack of 52 cards. Each player",
         "receives 10 cards, and the next card is turned face up beside the stock: the",
         "up-card. The cards rank from the king (high) down to the ace (low).",
         " ",
         "The non-dealer decides first: he takes the up-card or passes. When the",
         "computer is the non-dealer and passes, you are offered the up-card; if you",
         "pass too, the computer draws. When you are the non-dealer and pass, the",
         "computer is offered nothing more: it starts its turn, in which it may take",
         "the up-card from the pile or draw the top card of the stock.",
         " ",
         "In every turn a player draws one card, the top card of the stock or of the",
         "discard pile, and then discards one card face up onto the pile.",
         "Click the stock or the pile to draw, then click the card you discard.",
         " ",
         "When the stock runs out, the discard pile is turned over, without",
         "shuffling, to form a new stock.",
     },
     {"Melds, Ginning, Knocking and Laying-off", "Scoring", "Scoring"}},
    {"Melds, Ginning, Knocking and Laying-off",
     51,
     21,
     17,
     {
         "Knocking ends the hand. Cards that are not part of a meld are deadwood.",
         "A meld is 3 or 4 cards of one rank, or a run of 3 or more cards in one",
         "suit; the ace and the king are not consecutive.",
         " ",
         "To knock, click the knock button after drawing your 11th card and before",
         "you discard. You may knock when your deadwood counts 10 or less.",
         "Gin (a hand with no deadwood at all) adds 25 points.",
         " ",
         "The opponent may lay off his cards on the knocker's melds, except against",
         "gin.",
         " ",
         "The program does not knock for you: even with gin you click the knock",
         "button. Then it checks the knock, finds gin, and shows both hands.",
     },
     {"Deal and discard", "Scoring", "Scoring"}},
    {"                    SCORING",
     36,
     23,
     17,
     {
         "A knocker with less deadwood scores the difference of the deadwood counts.",
         "A knocker whose deadwood is higher or equal is undercut: the opponent",
         "scores 25 points and the difference.",
         "Face cards count 10, aces 1, the other cards their pips.",
         "Gin scores the opponent's deadwood and 25 points.",
         " ",
         "The first player to reach 100 points wins the game. He scores a game bonus",
         "of 100, the difference of the totals, and 25 times the number of hands he",
         "won more than the loser.",
         "A shutout (the loser won no hand) doubles the winner's score.",
         " ",
         "A match is won at 500 points.",
     },
     {"Deal and discard", "Melds, Ginning, Knocking and Laying-off", "Deal and discard"}},
};

// --- the poker games ----------------------------------------------------------------------

const HelpPage kPoker[4] = {
    {" RULES OF CARD GAME POKER",
     59,
     20,
     17,
     {
         "The players bet into a pot, and the best hand of five cards from a pack of",
         "52 wins it.",
         "When it is your turn you may fold (give up the hand and what you have bet),",
         "check (bet nothing while nobody has bet), call (match the highest bet) or",
         "raise (bet more than the highest bet).",
         "The cards rank ace (high), king, queen, jack, 10 down to 2; the suits have",
         "no rank.",
         "The hands, from the highest: straight flush, four of a kind, full house,",
         "flush, straight, three of a kind, two pairs, one pair, high card.",
         "The betting goes on until every player still in the hand has called the",
         "highest bet or folded. A bet nobody calls wins the pot at once.",
         "At the showdown the best hand wins the pot; equal hands share it.",
         " ",
         "Draw Poker: each player receives 5 cards. After the first betting round he",
         "may discard cards and draw new ones; a second betting round follows.",
     },
     {"Poker hand ranking", "Strategy for poker", "Texas and Omaha features"}},
    {"    POKER HAND RANKING",
     48,
     17,
     23,
     {
         "Straight flush: five cards in sequence in one suit. The highest, A-K-Q-J-10",
         "of a suit, is the royal flush. The higher top card wins.",
         " ",
         "Four of a kind: four cards of one rank. The higher four wins.",
         " ",
         "Full house: three of a kind and a pair. The higher three wins.",
         " ",
         "Flush: five cards of one suit. The highest card wins, then the next one.",
         " ",
         "Straight: five cards in sequence. The higher top card wins.",
         "5-4-3-2-A is a straight whose top card is the 5. There is no wrap-around:",
         "Q-K-A-2-3 is no straight.",
         " ",
         "Three of a kind: three cards of one rank. The higher three wins.",
         " ",
         "Two pairs: the higher pair wins, then the lower pair, then the fifth card.",
         " ",
         "One pair: the higher pair wins, then the other cards from the highest down.",
         " ",
         "High card: no combination. The highest card wins, then the next one.",
     },
     {"Rules of card game Poker", "Strategy for poker", "Texas and Omaha features"}},
    {"     TEXAS AND OMAHA FEATURES",
     42,
     19,
     21,
     {
         "The tables play three betting structures:",
         "     Limit: every bet and raise is of a fixed size;",
         "     Pot Limit: a raise may not be larger than the pot;",
         "     No Limit: you may bet all your chips at any time.",
         " ",
         "Texas Hold'em: each player receives 2 pocket cards, and 5 community cards",
         "are dealt face up on the table. The best 5 of the 7 cards make the hand.",
         "There are four betting rounds: after the pocket cards, after the flop (3",
         "community cards), after the turn (the 4th) and after the river (the 5th).",
         "Before the cards are dealt, the two players to the left of the dealer post",
         "the blinds; the big blind is the minimum bet.",
         " ",
         "Omaha: each player receives 4 pocket cards, and his hand is made of exactly",
         "2 of them with exactly 3 of the 5 community cards.",
     },
     {"Rules of card game Poker", "Poker hand ranking ", "Strategy for poker "}},
    {"        STRATEGY FOR POKER",
     41,
     23,
     17,
     {
         "Sit down with 40 to 50 times the table limit.",
         "The aim is to beat the other players, not to hold the best hand.",
         "Bluff with care: a bluff works only when the others can believe it.",
         "A beginner should fold without at least a pair, or four cards to a flush or",
         "a straight, when an opponent has opened.",
         "Be patient, and do not let a lost hand make you play wildly (tilt).",
         "Position matters: the later you act, the more you know.",
         "Play only when you are in the mood.",
         "The more players at the table, the stronger the average winning hand.",
         "The chance to improve on the draw is even.",
     },
     {"Rules of card game Poker", "Poker hand ranking", "Texas and Omaha features"}},
};

} // namespace

// Serves both to show a page and, through has_page, to test whether a link may be offered, so it
// must answer the same for the same arguments and have no visible effect. A null result makes
// page_named return 0, and page_links then leaves the caption out. For example, "Strategy" on a
// Terts page names page 3, which is found, while the same caption in Bezique would find nothing
// and be dropped. The order of the checks matters: page range, common page 4, then the tables.
const HelpPage* help_page(int game_id, int page) {
  // Everything below indexes an array with page - 1 or a value derived from it, and this test is
  // what bounds that index. Page 0 would read entry -1, and page 5 would read past the four poker
  // pages. Zero does occur as a page number elsewhere: overlay_page is set to it when the help is
  // closed.
  if (page < 1 || page > 4) return nullptr;
  // Must come before the switch, whose cases for these games stop at page 3 or earlier and would
  // answer null for page 4. The comparison treats the codes from GAME_PIQUET to GAME_TERTS as one
  // unbroken block of the five games below. A code for another game placed inside that block would
  // be given a how-to-learn page here, while Gin Rummy and the poker games must lie outside it to
  // reach their own page 4.
  if (page == 4 && game_id >= GAME_PIQUET && game_id <= GAME_TERTS) {
    // A static local is built on the first request for such a page, once, even when threads race
    // for it. By then kHowToLearn exists, as long as nobody calls help_page while global objects
    // are still being constructed. The entries carry no game code, so their order is the only link
    // to the games: Piquet, Bezique, Thousand, Bela (under its other name, Claberjas) and Terts,
    // exactly as the codes must follow one another. A new game in the block needs an entry at the
    // matching place and a larger array.
    static const HelpPage kLearn[5] = {
        how_to_learn("Rules of card game PIQUET", "Scoring", "Bonuses"),
        how_to_learn("Rules of card game BEZIQUE", "Scoring", " "),
        how_to_learn("Rules of card game THOUSAND", "Scoring", "To lead to the first trick",
                     how_to_learn_three()),
        how_to_learn("Rules of card game CLABERJAS", "Scoring", "How to bid"),
        how_to_learn("Rules of card game TERTS", "Scoring", "Strategy"),
    };
    // The distance from GAME_PIQUET is the index: Piquet gives 0, Thousand must give 2 to reach
    // the page about three hands, and Terts must give 4, the last entry. Renumbering the codes
    // without reordering the array would show a game the links, and perhaps the text, of another.
    // The array is static, so the address stays valid after the return.
    return &kLearn[game_id - GAME_PIQUET];
  }
  // From here page is 1 to 4, and the tables count from 0, so page p is normally entry p - 1. Page
  // 4 arrives only for codes outside the block handled above. Each case must cap the page at the
  // size of its own table, because the arrays differ in length: two, three or four pages.
  switch (game_id) {
  case GAME_TERTS:
    // The limit matches the three entries of kTerts. Page 4 has already been answered above, so
    // the null branch only keeps the index inside the array should the code ever fall outside that
    // block.
    return page <= 3 ? &kTerts[page - 1] : nullptr;
  case GAME_PIQUET:
    // The captions depend on this numbering: "Bonuses" names page 3 in page_named and so must be
    // the third entry, kPiquet[2]. Reordering the table would send the links and the Help menu
    // items to the wrong text.
    return page <= 3 ? &kPiquet[page - 1] : nullptr;
  case GAME_BEZIQUE:
    // This table has only two entries, so page 3 gives null although page 4 exists through the
    // common page. Callers therefore cannot take the first missing page as the end of a game's
    // help. A third entry would need this limit raised and a caption or menu item that leads to
    // it.
    return page <= 2 ? &kBezique[page - 1] : nullptr;
  case GAME_BELA:
    return page <= 3 ? &kBela[page - 1] : nullptr;
  case GAME_THOUSAND:
    // "To lead to the first trick" is page 3 here, just as "How to bid" is in Bela: the third
    // entry holds the special topic of the game, and page_named counts on it.
    return page <= 3 ? &kThousand[page - 1] : nullptr;
  case GAME_GIN:
    // The gap lies in the middle: the pages are numbered 1, 2 and 4, as the MainMenu7 items in
    // help_wire ask for them. Without this line page 3 would return the scoring text as entry 2,
    // and the same page would answer to two numbers, so page_links could no longer recognise it as
    // a duplicate or as the page already shown.
    if (page == 3) return nullptr;
    // Closes the gap in the numbering: page 1 gives entry 0, page 2 entry 1 and page 4 entry 2,
    // the scoring page. It fits page_named, which sends "Scoring" to page 4 for Gin Rummy and to
    // page 2 for the other games. Using page - 1 throughout would turn page 4 into entry 3, one
    // past the end of the table.
    return &kGin[page == 4 ? 2 : page - 1];
  default:
    // Every code without a case of its own lands here, so an unknown game gets the poker pages and
    // not null. A new card game therefore needs its own case, or its help will explain poker. All
    // four pages are stored, and the range check at the top keeps the index between 0 and 3; page
    // 4 is the strategy page, where "Strategy for poker" leads.
    return &kPoker[page - 1];
  }
}
