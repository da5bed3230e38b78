"""The seven dialogues, by the numbers under which the game opens them."""

# A speaker's portrait and name.
WARRIOR = (1, "阿烁")
MAGE = (2, "露米")
GUIDE = (3, "星灵啾啾")
GOLEM = (0, "砂岩巨像")

STORIES = {
    # The first room of the first battle.
    1: (
        (WARRIOR, "那颗流星就落在这片沙漠里……咦，沙子里有东西在发光？"),
        (GUIDE, "啾！别踩我！我是守护星砂的星灵，是从天上被撞下来的！"),
        (GUIDE, "三首龙抢走了星砂之核。星砂撒了一地，沾上它的动物全都发狂了。"),
        (WARRIOR, "难怪这几天夜里，星星一颗接一颗地熄灭。"),
        (GUIDE, "小心，蝎子围过来了！快拔剑，我来教你怎么打！"),
    ),
    # Its boss room.
    2: (
        (GOLEM, "擅闯者……留下……星灵……"),
        (GUIDE, "是守陵的巨像！它睡了一千年，也被星砂吵醒了。"),
        (WARRIOR, "想带走啾啾？先问问我手里的剑！"),
    ),
    # The fight is broken off.
    3: (
        (WARRIOR, "好硬！手都震麻了，它才掉了几块石头渣……"),
        (GOLEM, "化作……沙尘吧……"),
        (GUIDE, "现在还打不过它！抓紧我，我用最后一点星光送你回镇上！"),
        (WARRIOR, "大块头，你等着，我一定会回来的！"),
    ),
    # The town.
    4: (
        (WARRIOR, "哎哟……下次落地，能不能别让脸先着地？"),
        (GUIDE, "啾，星光用完了嘛。要是不夺回星砂之核，夜空就再也亮不起来了。"),
        (WARRIOR, "那就一路变强，一路把星砂捡回来。我们出发！"),
    ),
    # The world map.
    5: (
        (GUIDE, "看，星砂的痕迹穿过平原、沙漠和丛林，一直通到水晶矿洞。"),
        (WARRIOR, "三首龙就藏在那里吧？我们直接杀过去！"),
        (GUIDE, "你刚刚才被一块石头打飞呢。先从镇外的风车小径开始吧，啾。"),
    ),
    # The second stage.
    6: (
        (GUIDE, "啾！这片山坡上到处是蜗牛，壳上还沾着星砂的光。"),
        (WARRIOR, "慢吞吞的家伙，正好拿来练剑！"),
        (GUIDE, "别小看它们，一起围上来可不好对付。最里面还守着它们的头儿！"),
    ),
    # The mage joins.
    7: (
        (MAGE, "等一等！你就是刚从蜗牛坡回来的剑士吧？我是观星塔的露米。"),
        (MAGE, "我在追查星星熄灭的原因……呀，这不是星灵吗？我只在书里见过！"),
        (GUIDE, "啾！总算遇到一个识货的了。"),
        (WARRIOR, "我们要去找三首龙，把星砂之核夺回来。路上可不太平。"),
        (MAGE, "那正好，你负责往前冲，我负责用魔法收拾残局。一起把星空点亮吧！"),
    ),
}


def story_records():
    return {
        str(number): [{"icon": icon, "name": name, "desc": words} for (icon, name), words in lines]
        for number, lines in STORIES.items()
    }
