/*
 * Holds the board screen's texts for ten languages in one constant table and hands out the row
 * that fits a language code. Each row pairs a code with a BoardWords whose thirteen texts are
 * filled by position, in the order the struct declares them. All thirteen have the same type, so a
 * text left out of the middle of a row still compiles: the later ones each move up one field and
 * miniGameHint ends up empty. The array's size is fixed at ten, so adding a language means raising
 * that number as well.
 */
#include "party/board_screen_words.h"

#include <array>

#include "match/language_words.h"

namespace game {
namespace {

using match::LanguageWords;

// As the board has always written them, odd words included ("VIRAR" for a turn, "WENDE", the
// stray "E" of the Dutch goal line).
constexpr std::array<LanguageWords<BoardWords>, 10> kBoardWords{{
    {"nl",
     {"AVONTUURMODUS", "Verzamel trofeeën om te winnen!E",
      "Verzamel 30 sleutels om kisten te ontgrendelen en een tropy te verdienen", "BEURT", "WINNAAR",
      "NIET GENOEG SLEUTELS!", "JE HEBT MEER SLEUTELS NODIG!", "+3 SLEUTEL", "Trofee verdiend",
      "Opnieuw spelen", "Mislukken", "MINIGAME", "Win een minigame om MEER sleutels te verdienen"}},
    {"de",
     {"ABENTEUERMODUS", "Sammle Trophäen, um zu gewinnen!",
      "Sammle 30 Schlüssel, um Truhen freizuschalten und einen Tropy zu verdienen", "WENDE", "GEWINNER",
      "NICHT GENUG SCHLÜSSEL!", "SIE BRAUCHEN MEHR SCHLÜSSEL!", "+3 SCHLÜSSEL", "Trophäe verdient", "ReRoll",
      "Scheitern", "MINI SPIEL", "Gewinne ein Minispiel, um MEHR Schlüssel zu erhalten"}},
    {"tr",
     {"MACERA MODU", "Kazanmak İcin Kupalari Toplayin!",
      "Sandiklarin Kilidini Acmak ve Tropy Kazanmak icin 30 Anahtar Toplayin", "SIRADAKI", "KAZANAN",
      "YETERLİ ANAHTAR YOK!", "DAHA FAZLA ANAHTARA İHTİYACINIZ VAR!", "+3 ANAHTAR", "KUPA KAZANILDI!",
      "YENIDEN ZAR AT", "BASARISIZ", "MINI OYUN", "DAHA FAZLA Anahtar Kazanmak icin Mini Oyun Kazanin"}},
    {"en",
     {"ADVENTURE MODE", "Collect Trophies To Win!", "Collect 30 Keys To Unlock Chests And Earn A Trophy",
      "TURN", "WINNER", "NOT ENOUGH KEYS!", "YOU NEED MORE KEYS!", "+3 KEY", "Trophy Earned", "Reroll",
      "You Died", "MINI GAME", "Win A Minigame to Earn MORE Keys"}},
    {"es",
     {"MODO DE AVENTURA", "¡Recoge trofeos para ganar!",
      "Recoge 30 llaves para desbloquear cofres y ganar un Tropy", "GIRO", "GANADOR",
      "¡NO HAY SUFICIENTES LLAVES!", "¡NECESITAS MÁS LLAVES!", "+3 LLAVE", "Trofeo ganado", "Reroll",
      "Fallar", "MINI JUEGO", "Gana un minijuego para ganar más llaves"}},
    {"pt",
     {"MODO DE AVENTURA", "Colete troféus para ganhar!",
      "Colete 30 chaves para desbloquear baús e ganhar um troféu", "VIRAR", "VENCEDOR",
      "CHAVES NÃO SUFICIENTES!", "VOCÊ PRECISA DE MAIS CHAVES!", "+3 CHAVE", "Troféu conquistado",
      "Rolar novamente", "Falhou", "MINI JOGO", "Ganhe um minigame para ganhar MAIS chaves"}},
    {"ru",
     {"РЕЖИМ ПРИКЛЮЧЕНИЯ", "Собирайте трофеи, чтобы побеждать!",
      "Соберите 30 ключей, чтобы открыть сундуки и заработать трофей.", "ПОВОРОТ", "ПОБЕДИТЕЛЬ",
      "КЛЮЧЕЙ НЕДОСТАТОЧНО!", "ВАМ НУЖНО БОЛЬШЕ КЛЮЧЕЙ!", "+3 КЛЮЧ", "Заработанный трофей", "Реролл",
      "Потерпеть поражение", "МИНИ-ИГРА", "Выиграйте мини-игру, чтобы заработать БОЛЬШЕ ключей"}},
    {"ar",
     {"وضع المغامرة", "اجمع الجوائز لتربح!", "اجمع 30 مفتاحًا لفتح الصناديق واربح كأسًا", "منعطف أو دور",
      "الفائز", "مفاتيح غير كافية!", "أنت بحاجة إلى المزيد من المفاتيح!", "مفتاح +3 ", "تم الحصول على الكأس",
      "ريريل", "فشل", "لعبة صغيرة", "اربح لعبة صغيرة لتربح المزيد من المفاتيح"}},
    {"id",
     {"MODE PETUALANGAN", "Kumpulkan Piala Untuk Menang!",
      "Kumpulkan 30 Kunci untuk Membuka Peti dan Dapatkan Trofi", "BELOK", "PEMENANG", "TIDAK CUKUP KUNCI!",
      "VANDA MEMBUTUHKAN LEBIH BANYAK KUNCI!", "+3 KUNCI", "Trofi Didapat", "Lempar Lagi", "Gagal",
      "PERMAINAN MINI", "Menangkan Permainan Mini untuk Mendapatkan LEBIH BANYAK Kunci"}},
    {"vi",
     {"CHẾ ĐỘ THUẬN LỢI", "Thu thập danh hiệu để giành chiến thắng!",
      "Thu thập 30 chìa khóa để mở khóa rương và kiếm cúp", "XOAY", "NGƯỜI CHIẾN THẮNG", "CHƯA ĐỦ PHÍM!",
      "BẠN CẦN THÊM CHÌA KHÓA!", "+3 CHÌA KHÓA", "Danh hiệu đã kiếm được", "Reroll", "Thất bại",
      "TRÒ CHƠI NHỎ", "Giành chiến thắng trong một minigame để kiếm được nhiều chìa khóa hơn"}},
}};

}  // namespace

// The lookup itself is done by match::wordsFor, and this function adds no fallback of its own, so
// a caller has to test the result for null before reading a field and keep the scene's texts in
// that case. With "fr", for example, no row exists. The texts are views of string literals, which
// last as long as the program, so nothing has to be freed. The 30 keys and the +3 are written into
// the texts, not formatted in; a changed number must be edited in every row.
const BoardWords* boardWords(std::string_view language) {
  return match::wordsFor<BoardWords>(kBoardWords, language);
}

}  // namespace game
