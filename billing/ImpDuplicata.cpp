/*
 * Sets up the duplicata screen by handing a filled configuration to ImpressaoDeFaturasBase and
 * adding one toolbar button. What is specific to this screen comes down to the statement by number
 * and imprimeAtual, which prints a single invoice and reports the outcome as a Resultado.
 */
#include "billing/ImpDuplicata.h"

#include "billing/ConsultasDaImpressaoDeFaturas.h"
#include "billing/Instalacao.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace cv::billing {

namespace {

// A free function, because the base constructor needs the finished configuration before any member
// of this class exists.
ConfiguracaoDaImpressaoDeFaturas configuracaoDasDuplicatas()
{
    ConfiguracaoDaImpressaoDeFaturas c;
    c.nome = QStringLiteral("Form_ImpDuplicata");
    c.titulo = QString::fromUtf8("Impressão de Duplicatas");
    c.nomeDaGrade = QStringLiteral("DBGrid_Conhecimento");
    c.selecoes = {{QString::fromUtf8("Por Número de Fatura"), SelecaoDeFaturas::PorNumero}};
    c.comEmpresaESerie = false;
    c.comEmissao = true;
    c.sqlPorNumero = QString::fromUtf8(consultas::impressaoDeFaturas::Duplicatas);
    c.rotuloDoVisualizar = QStringLiteral("Visualizar");
    c.nomeDoVisualizar = QStringLiteral("CheckBox_Regime");
    return c;
}

} // namespace

TForm_ImpDuplicata::TForm_ImpDuplicata(remote::ConnectionBroker *faturamento, QWidget *parent)
    : ImpressaoDeFaturasBase(configuracaoDasDuplicatas(), faturamento, parent)
{
    dxBarButton_ImprimirEtiquetas = new QPushButton(QString::fromUtf8("Etiquetas"));
    dxBarButton_ImprimirEtiquetas->setObjectName(QStringLiteral("dxBarButton_ImprimirEtiquetas"));
    dxBarButton_ImprimirEtiquetas->setToolTip(QString::fromUtf8("Impressão de Etiquetas"));
    dxBarButton_ImprimirEtiquetas->setFocusPolicy(Qt::NoFocus);
    // the labels have a screen of their own; this button has no action
    barraDeFerramentas()->insertWidget(1, dxBarButton_ImprimirEtiquetas);
}

// The layout and the check box are read anew on every call, so a change to either counts from the
// next invoice printed.
ImpressaoDeFaturasBase::Resultado TForm_ImpDuplicata::imprimeAtual()
{
    return imprimeFatura(instalacao::layoutDaDuplicata(shell::Config()), CheckBox_Visualizar->isChecked());
}

} // namespace cv::billing
