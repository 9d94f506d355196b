#include "shell/PlanilhaDasLinhas.h"

#include "platform/ui/GroupingGrid.h"

#include <QDir>

namespace cv::shell {

office::Sheet planilhaDasLinhas(const data::DataPacket &linhas, std::span<const ColunaDaPlanilha> colunas, const QString &nome)
{
    office::Sheet s;
    s.name = nome;
    QList<int> indices;
    for (const ColunaDaPlanilha &c : colunas) {
        s.columns << office::SheetColumn{QString::fromUtf8(c.titulo), c.largura, QLatin1String(c.formato)};
        indices << linhas.indexOf(QLatin1String(c.campo));
    }
    for (const data::Row &r : linhas.rows) {
        QList<QVariant> linha;
        for (int i : indices) {
            QVariant v = i < 0 ? QVariant() : r.value(i);
            if (v.typeId() == QMetaType::QString)
                v = v.toString().trimmed();
            linha << v;
        }
        s.rows << linha;
    }
    return s;
}

office::Sheet planilhaDaGrade(const ui::GroupingView &grade, const QString &nome)
{
    const ui::GroupingView::Export ex = grade.exportRows();
    office::Sheet s;
    s.name = nome;
    for (const auto &c : ex.columns)
        s.columns << office::SheetColumn{c.caption, c.width / 7.0, c.numberFormat};
    for (const auto &r : ex.rows)
        s.rows << (r.group.isEmpty() ? r.cells : QList<QVariant>{QString(r.level * 2, u' ') + r.group});
    return s;
}

QString mensagemDaPlanilhaAberta(const QString &arquivo)
{
    return QStringLiteral("A Planilha ") + QDir::toNativeSeparators(arquivo)
           + QString::fromUtf8(" pode esta aberta!\rVocê precisa primeiro fechar a Planilha para Salvar.");
}

} // namespace cv::shell
