// The characters the lessons draw in the Gothic face, beyond ASCII: what an installed font must
// cover to serve it. The test of the program walks checks that every character a walk draws is
// here.
#include "courseware/runtime/lesson_glyphs.h"

namespace cw {

// Kana, kanji and the iteration mark.
const char* const kJapaneseGlyphs =
    "あいうえおかがきくぐけげこごさざしじすずせぜそぞただちっつづてでとどなにのはばひ"
    "びぶへべほまみむめもやょよらりるれろわをんアイウエキクグケコゴシジスセソタッテデ"
    "トドナニパビピプペホマムメモュラリルレンー一三上下不世並中乱乳了事二交人他代以仮"
    "会位体何作使例係個倍値健側傾入全円出分切別利則前割力動務匹十千半協単印取号各合同"
    "向周呼和品員問四回団囲図国地均垂基埼場士多大央奈好子字学定実室富対導小尺展山島川"
    "工席平年広底府度座康式弦当形径徒得心必応性意慮成手押抽捕接推操教散数整料斜断新方"
    "施日明時書月本果査校森検様標横次正歯歳母比民水求池決法注活混測湖潟点為無熊牛物特"
    "獲率玉球理生用田由男番発白的目直省県眠睡知社神福秋科程積空立等答箱範約紙終組結総"
    "線練縦縮置習考聴自良荷葉行表製要見規視角解計記診証試話説読課調論象費資質赤距路辺"
    "近逆通造週進道違遠適選部都重量錐録長開間関除集離青面頂順題験高魚黒";

// Full-width Latin letters, digits and punctuation, half-width katakana and the symbols.
const char* const kOtherLessonGlyphs =
    "°±×÷Απχ―…←↑→↓√∠∽≠≡≦≧①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳"
    "△　、。「」㎝（）＋，－．０１２３４５６７８９：＜＝＞？ＢＣＤＥＦＧＨＩＪＫＬＭ"
    "ＮＯＰＱＲＳＴＵＶＷＸＹＺａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｙ～ｯｱ"
    "ｲｳｴｵｸｺｼﾀﾝﾞ";

}  // namespace cw
