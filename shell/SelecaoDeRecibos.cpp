#include "shell/SelecaoDeRecibos.h"

#include "platform/data/ClientDataSet.h"

#include <QComboBox>
#include <QLineEdit>

namespace cv::shell {

QString numeroDoRecibo(const QString &texto, int digitos)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return QString::number(ok && n > 0 ? n : 0).rightJustified(digitos, u'0');
}

void SelecaoDeRecibos::escolhe() const
{
    const bool reimpressao = selecionar->currentIndex() == 1;
    intervalo->setVisible(reimpressao);
    if (reimpressao)
        inicial->setFocus();
    else
        pesquisar->setFocus();
}

void SelecaoDeRecibos::saiuDoInicial() const
{
    inicial->setText(numero(inicial->text()));
    final->setText(inicial->text());
}

bool SelecaoDeRecibos::abre(data::ClientDataSet &ds, const QString &sql, const QString &alias, const QString &filial) const
{
    ds.close();
    ds.params() = {data::Param{QStringLiteral("Filial"), filial}};
    QString texto = sql;
    if (selecionar->currentIndex() == 0) {
        texto += QStringLiteral(" and %1.Situacao=:Situacao ").arg(alias);
        ds.params().append(data::Param{QStringLiteral("Situacao"), QStringLiteral("AGUARDANDO IMPRESSAO")});
    } else {
        texto += QStringLiteral(" and (%1.NumeroDoRecibo between :ReciboInicial and :ReciboFinal) ").arg(alias);
        ds.params().append(data::Param{QStringLiteral("ReciboInicial"), numero(inicial->text())});
        ds.params().append(data::Param{QStringLiteral("ReciboFinal"), numero(final->text())});
    }
    ds.setCommandText(texto + QStringLiteral(" order by %1.NumeroDoRecibo").arg(alias));
    ds.open();
    return !ds.isEmpty();
}

} // namespace cv::shell
