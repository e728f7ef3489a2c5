#include "scanner/ScanTexts.h"

#include "core/text/DefaultLocale.h"

namespace ScanTexts {

using DefaultLocale::bi;

QString startPath() {
    return bi(QStringLiteral("Scanning browser profiles, workspace & per-app caches..."),
              QStringLiteral("正在扫描浏览器、办公套件与独立应用缓存..."), std::nullopt,
              QStringLiteral("ブラウザ・ワークスペース・アプリキャッシュをスキャン中..."));
}

QString startStatus() {
    return bi(QStringLiteral("Local rule & SHA-256 inspector active: separating caches, idle builds & personal files..."),
              QStringLiteral("本地规则与哈希核验中：区分纯缓存、闲置依赖与个人文件..."), std::nullopt,
              QStringLiteral("ローカルルールとSHA-256でキャッシュ・不要ビルド・個人ファイルを検証中..."));
}

QString afterVolumePath() {
    return bi(QStringLiteral("Scanning Xcode, package managers & protected AI weights..."),
              QStringLiteral("正在扫描 Xcode、包管理器与本地模型目录..."), std::nullopt,
              QStringLiteral("Xcode・パッケージマネージャ・AIモデルを検査中..."));
}

QString afterCardsPath() {
    return bi(QStringLiteral("Checking 14-day Git & manifest activity..."),
              QStringLiteral("正在比对 14 天 Git 索引与依赖清单活跃度..."), std::nullopt,
              QStringLiteral("14日間のGit更新履歴と依存マニフェストを確認中..."));
}

QString afterBloatsPath() {
    return bi(QStringLiteral("Running streaming SHA-256 duplicate & installer audit..."),
              QStringLiteral("正在执行 SHA-256 重复文件比对与大文件扫描..."), std::nullopt,
              QStringLiteral("SHA-256重複ファイル照合と大容量ファイルスキャン中..."));
}

QString completedPath(const QString& sizeText) {
    return bi(QStringLiteral("Scan complete · ") + sizeText + QStringLiteral(" reclaimable"),
              QStringLiteral("扫描完成 · 共发现 ") + sizeText + QStringLiteral(" 可整理空间"), std::nullopt,
              QStringLiteral("スキャン完了 · ") + sizeText + QStringLiteral(" を整理可能"));
}

QString completedStatus() {
    return bi(QStringLiteral("Checked items move to Trash first with ⌘Z Undo."),
              QStringLiteral("已勾选项目优先移入回收站，支持 ⌘Z 原路还原。"), std::nullopt,
              QStringLiteral("選択項目はまずゴミ箱へ移動され、⌘Zでいつでも復元可能です。"));
}

QString cancelledPath() {
    return bi(QStringLiteral("Scan cancelled by user"), QStringLiteral("已取消本次扫描"), QStringLiteral("已取消本次掃描"),
              QStringLiteral("スキャンを中止しました"));
}

}  // namespace ScanTexts
