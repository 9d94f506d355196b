/*
 * Creates the print options under the parent a screen passes in and turns their state into the
 * arguments of ImprimeManifestoFaturamento. The screen places the widgets in its own layouts and
 * calls imprime once per manifest, so the options are read afresh at each print. Failures come
 * back as text, leaving the screen to decide whether to go on.
 */
#include "billing/OpcoesDoManifesto.h"

#include "billing/ImprimeManifestoFaturamento.h"
#include "billing/RegrasDoManifesto.h"
#include "platform/data/Provider.h"
#include "platform/text/DateFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <exception>

namespace cv::billing {

OpcoesDoManifesto::OpcoesDoManifesto(QWidget *pai, const QStringList &tipos, const QString &selecionado)
{
    CheckBox_ValorFrete = new QCheckBox(QStringLiteral("Valor Frete"), pai);
    CheckBox_ValorFrete->setObjectName(QStringLiteral("CheckBox_ValorFrete"));
    CheckBox_ValorFrete->setChecked(true);
    CheckBox_VisualizarTela = new QCheckBox(QStringLiteral("Visualizar Tela"), pai);
    CheckBox_VisualizarTela->setObjectName(QStringLiteral("CheckBox_VisualizarTela"));
    CheckBox_VisualizarTela->setChecked(true);
    // The order of the captions matters, since tipo maps these buttons to "F", "N" and "T".
    // value() gives an empty caption if the list is short.
    RadioButton_Faturados = new QRadioButton(tipos.value(0), pai);
    RadioButton_Faturados->setObjectName(QStringLiteral("RadioButton_Faturados"));
    RadioButton_NaoFaturados = new QRadioButton(tipos.value(1), pai);
    RadioButton_NaoFaturados->setObjectName(QStringLiteral("RadioButton_NaoFaturados"));
    RadioButton_Todos = new QRadioButton(tipos.value(2), pai);
    RadioButton_Todos->setObjectName(QStringLiteral("RadioButton_Todos"));
    RadioButton_Todos->setChecked(true);
    ComboBox_ImpManifesto = new QComboBox(pai);
    ComboBox_ImpManifesto->setObjectName(QStringLiteral("ComboBox_ImpManifesto"));
    ComboBox_ImpManifesto->addItems({selecionado, QStringLiteral("TODOS")});
    ComboBox_OrdemDeSaida = new QComboBox(pai);
    ComboBox_OrdemDeSaida->setObjectName(QStringLiteral("ComboBox_OrdemDeSaida"));
    ComboBox_OrdemDeSaida->addItems(manifesto::ordensDeSaida());
    ComboBox_OrdemDeSaida->setCurrentText(QString::fromUtf8(manifesto::OrdemInicial));
}

bool OpcoesDoManifesto::todos() const { return ComboBox_ImpManifesto->currentText().trimmed() == QLatin1String("TODOS"); }

QString OpcoesDoManifesto::tipo() const
{
    return RadioButton_Faturados->isChecked() ? QStringLiteral("F") : RadioButton_NaoFaturados->isChecked() ? QStringLiteral("N") : QStringLiteral("T");
}

QString OpcoesDoManifesto::imprime(const ManifestoAImprimir &m, remote::ConnectionBroker *geral) const
{
    const QString ordem = ComboBox_OrdemDeSaida->currentText().trimmed();
    // An order without a column of its own sorts by R.RazaoSocial, while the report still receives
    // the order text as chosen.
    const QString coluna = manifesto::colunaDaOrdem(ordem).value_or(QStringLiteral("R.RazaoSocial"));
    try {
        ImprimeManifestoFaturamento(CheckBox_VisualizarTela->isChecked() ? QStringLiteral("SIM") : QStringLiteral("NAO"),
                                    CheckBox_ValorFrete->isChecked(), m.filial, tipo(), ordem,
                                    m.emissao.isValid() ? text::formatDate(u"dd/mm/yyyy", m.emissao.date()) : QString(), coluna,
                                    m.manifesto, m.serie, m.numeroDaViagem, geral);
    } catch (const data::RemoteError &e) {
        // RemoteError has its own handler because its text comes from message() and not from
        // what().
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace cv::billing
