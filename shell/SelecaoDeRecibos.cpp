#include "shell/SelecaoDeRecibos.h"

#include "platform/data/ClientDataSet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

SelecaoDeRecibos SelecaoDeRecibos::monta(QWidget *tela, QHBoxLayout *linha, int digitos, QPushButton **botao)
{
    SelecaoDeRecibos s;
    s.digitos = digitos;
    linha->addWidget(new QLabel(QStringLiteral("Selecionar"), tela));
    s.selecionar = new QComboBox(tela);
    s.selecionar->setObjectName(QStringLiteral("ComboBox_Selecionar"));
    s.selecionar->addItems({QString::fromUtf8("Não impressos"), QString::fromUtf8("Re impressão")});
    linha->addWidget(s.selecionar);
    s.intervalo = new QWidget(tela);
    s.intervalo->setObjectName(QStringLiteral("Panel_Intervalo"));
    auto *li = new QHBoxLayout(s.intervalo);
    li->setContentsMargins(0, 0, 0, 0);
    li->addWidget(new QLabel(QStringLiteral("Intervalo de Recibo de"), s.intervalo));
    s.inicial = new QLineEdit(QString(digitos, u'0'), s.intervalo);
    s.inicial->setObjectName(QStringLiteral("Edit_ReciboInicial"));
    li->addWidget(s.inicial);
    li->addWidget(new QLabel(QStringLiteral("a"), s.intervalo));
    s.final = new QLineEdit(QString(digitos, u'0'), s.intervalo);
    s.final->setObjectName(QStringLiteral("Edit_ReciboFinal"));
    li->addWidget(s.final);
    s.intervalo->hide();
    linha->addWidget(s.intervalo);
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"), tela);
    pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    linha->addWidget(pesquisar);
    s.pesquisar = pesquisar;
    if (botao)
        *botao = pesquisar;
    return s;
}

} // namespace cv::shell
