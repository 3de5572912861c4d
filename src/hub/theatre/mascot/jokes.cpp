/*
 * Supplies a random joke: half the time a finished line, otherwise a confession put together from
 * three lists.
 */
#include "hub/theatre/mascot/jokes.h"

#include <array>

#include "runtime/random.h"

namespace td {
namespace {

constexpr std::array whole_jokes{
    "别摇啦别摇啦，火苗都要摇灭啦！",     "哎呀，我藏的私房星星！",
    "我是灯笼，不是存钱罐呀！",           "好晕……怎么有三个你？",
    "真的一颗都没有了……好吧，还有一颗。", "轻一点，我可是纸糊的！",
    "这是我攒着买蜡烛的钱呜呜……",
};

// A made-up confession is who, then how willingly, then what.

constexpr std::array subjects{"本灯笼", "剧场老板", "后台的木偶", "塔顶的大魔王", "第一排的兔子", "天上的月亮"};

// Each must read well between any subject and any activity, as the parts are joined without a
// separator.
constexpr std::array modals{"今晚打算", "做梦都想", "死活不肯", "总是偷偷", "居然学会了", "发誓再也不"};

// These end the sentence, so they carry its full stop. 6 × 6 × 21 parts make 756 confessions.
constexpr std::array activities{
    "用软木塞打蚊子。",   "躲在幕布后面打盹。", "把星星当糖豆吃。",   "倒立着爬楼梯。",   "给霰弹枪织毛衣。",
    "跟影子比赛跳高。",   "拿金币打水漂。",     "在聚光灯下晒被子。", "教石狮子唱歌。",   "把提线系成蝴蝶结。",
    "用枪管吹泡泡。",     "给头目写情书。",     "数高塔有几级台阶。", "穿着护士服跳舞。", "往宝箱里藏袜子。",
    "借我的火苗烤红薯。", "对着镜子练谢幕。",   "坐电梯上五百层。",   "用黑洞倒垃圾。",   "给子弹挨个起名字。",
    "在观众席嗑瓜子。",
};

}  // namespace

std::string random_joke() {
    if (one_in(2)) return pick(whole_jokes);
    std::string joke = pick(subjects);
    joke += pick(modals);
    return joke + pick(activities);
}

}  // namespace td
