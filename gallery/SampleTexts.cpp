#include "SampleTexts.h"

#include <array>

const SampleTexts& sampleTexts(AppLanguage language) {
    static const std::array<SampleTexts, 4> texts{{
        {AppLanguage::en, QStringLiteral("English"), QStringLiteral("Xcode, Simulators & Docker Inspector"),
         QStringLiteral("DerivedData, iOS/watchOS/tvOS/visionOS symbols, Previews & Archives"), QStringLiteral("Safe"),
         QStringLiteral("Select All"), QStringLiteral("Obsidian"), QStringLiteral("Dawn Light"), QStringLiteral("Reclaimable"),
         QStringLiteral("Scanning Disk...")},
        {AppLanguage::zhHans, QStringLiteral("简体中文"), QStringLiteral("Xcode 工具链与 Docker 镜像诊断"),
         QStringLiteral("清理 DerivedData、全平台真机符号、SwiftUI 预览及归档检视"), QStringLiteral("安全"),
         QStringLiteral("全选本页"), QStringLiteral("曜石极光"), QStringLiteral("晨曦流光"), QStringLiteral("可回收"), QStringLiteral("正在扫描")},
        {AppLanguage::zhHant, QStringLiteral("繁體中文"), QStringLiteral("Xcode 工具鏈與 Docker 映像檔診斷"),
         QStringLiteral("清理 DerivedData、全平台實機符號、SwiftUI 預覽及封存檢視"), QStringLiteral("安全"),
         QStringLiteral("全選本頁"), QStringLiteral("曜石極光"), QStringLiteral("晨曦流光"), QStringLiteral("可回收"), QStringLiteral("正在掃描")},
        {AppLanguage::ja, QStringLiteral("日本語"), QStringLiteral("Xcode・シミュレータ＆Docker診断"),
         QStringLiteral("DerivedData・各OS実機シンボル・SwiftUIプレビュー・アーカイブ診断"), QStringLiteral("安全"),
         QStringLiteral("すべて選択"), QStringLiteral("オーロラ暗"), QStringLiteral("クォーツ明"), QStringLiteral("回収可能"),
         QStringLiteral("スキャン中")},
    }};
    for (const SampleTexts& t : texts) {
        if (t.language == language) return t;
    }
    return texts[0];
}
