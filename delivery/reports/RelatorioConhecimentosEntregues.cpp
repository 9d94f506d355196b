/*
 * Prints the bills delivered between an origin and a destination branch within a period, either in
 * full or as a summary. The constructor builds the filter fields and fills both branch boxes from
 * one list. Imprimir turns the fields into a selection, converts its rows to bills and hands them
 * to the text layout, ending early if the selection fails. Nothing is written back to the server.
 */
#include "delivery/reports/RelatorioConhecimentosEntregues.h"

#include "delivery/reports/ConsultasDeComprovantes.h"
#include "delivery/reports/ImpressaoDeComprovantes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>

namespace cv::delivery {

namespace cp = comprovantes;

TForm_RelatorioConhecimentosEntregues::TForm_RelatorioConhecimentosEntregues(remote::ConnectionBroker *licenca,
                                                                             remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeComprovantes("Form_RelatorioConhecimentosEntregues", QStringLiteral("Relatorio de Conhecimento Entregues por dia"),
                         licenca, operacional, parent)
{
    ComboBox_Origem = campo(QStringLiteral("Filial Origem"), combo("ComboBox_Origem"));
    ComboBox_Filial = campo(QStringLiteral("Filial Destino"), combo("ComboBox_Filial"));
    DateEdit_Inicial = campo(QString::fromUtf8("Período"), campoDeData("DateEdit_Inicial"));
    DateEdit_Final = campo(QString::fromUtf8("até"), campoDeData("DateEdit_Final"));
    Edit_Serie = campo(QString::fromUtf8("Série"), new QLineEdit(QStringLiteral("UNI"), this));
    Edit_Serie->setObjectName(QStringLiteral("Edit_Serie"));
    // An empty series is a valid choice here, meaning every series; Imprimir passes the text on
    // exactly as typed.
    Edit_Serie->setToolTip(QString::fromUtf8("Informe a Série do Conhecimento ou deixe em branco para listar todas as séries"));
    CheckBox_Sintetico = campo(QString(), marca("CheckBox_Sintetico", QString::fromUtf8("Sintético"), false));
    // every branch is a destination; the origin waits for the user's choice
    const QStringList f = filiais();
    ComboBox_Origem->addItems(f);
    // Must follow addItems, because filling an empty combo box selects its first item. Index -1
    // leaves the current text empty, so an untouched origin reaches the selection as an empty
    // code.
    ComboBox_Origem->setCurrentIndex(-1);
    ComboBox_Filial->addItems(f);
    ComboBox_Filial->setCurrentIndex(0);
    resize(560, 280);
}

void TForm_RelatorioConhecimentosEntregues::Imprimir()
{
    data::ClientDataSet conhecimentos;
    conhecimentos.setObjectName(QStringLiteral("ClientDataSet_Conhecimento"));
    // Both branches are cut to the two-character code that starts the entry, "05 NAME" becoming
    // "05".
    if (!abreSelecao(conhecimentos, m_operacional,
                     cp::entreguesPorDia(ComboBox_Origem->currentText().left(2), ComboBox_Filial->currentText().left(2),
                                         Edit_Serie->text(), DateEdit_Inicial->date(), DateEdit_Final->date()),
                     QStringLiteral("Aguarde! Pesquisando Conhecimento")))
        return;
    const QList<cp::ConhecimentoEntregue> bills = cp::conhecimentosEntregues(conhecimentos.data());
    // The clock is passed as a function, so the server is asked when the layout calls it and not
    // while the header is being built. It captures this, so the header must not outlive the
    // screen.
    const cp::CabecalhoDosEntregues c{[this] { return dataHoraDoServidor(); }, ComboBox_Filial->currentText(),
                                      DateEdit_Inicial->date(), DateEdit_Final->date()};
    // The layout borrows c and bills by reference and is valid only during this call. The summary
    // box is read when the layout runs. No step depends on the outcome, so it is not looked at.
    imprimeTexto(cp::configuracaoDosEntregues(),
                 [&](print::TextJob &job) { cp::imprimeEntregues(job, c, CheckBox_Sintetico->isChecked(), bills); });
}

void registraTelaDeConhecimentosEntregues()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioConhecimentosEntregues"), [] { return new TForm_RelatorioConhecimentosEntregues; });
}

} // namespace cv::delivery
