/*
 * Lets the user pick a period, a bearer and a branch, then queries the matching invoices and
 * previews them as drawn pages. The constructor builds the fields and fills both combos from the
 * finance server; Imprimir turns the fields into criteria, loads the data set and hands its packet
 * to the page builder. Running the query and reporting an empty result go through helpers of the
 * base screen.
 */
#include "billing/relatorios/FaturamentoRelatorio01.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "billing/relatorios/FaturasEmitidas.h"
#include "billing/relatorios/RelatorioDuplicatasAbertas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QPushButton>

namespace cv::billing::relatorios {

// A null `faturamento` falls back to the shared connection of the application, and the data set
// and both combo queries use whichever was chosen.
TForm_FaturamentoRelatorio01::TForm_FaturamentoRelatorio01(remote::ConnectionBroker *faturamento, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_FaturamentoRelatorio01"), QString::fromUtf8("Relatório de Faturas Emitidas num Período"),
                             parent, {}),
      m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento)
{
    DateEdit_DataInicial = novaData("DateEdit_DataInicial");
    DateEdit_DataFinal = novaData("DateEdit_DataFinal");
    ComboBox_Portador = new QComboBox(this);
    ComboBox_Portador->setObjectName(QStringLiteral("ComboBox_Portador"));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    criterios()->addRow(QStringLiteral("Data Inicial"), DateEdit_DataInicial);
    criterios()->addRow(QStringLiteral("Data Final"), DateEdit_DataFinal);
    criterios()->addRow(QStringLiteral("Portador"), ComboBox_Portador);
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    ClientDataSet_Duplicata = registers::novoDataSet(this, "ClientDataSet_Duplicata", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    preenchePortadores(ComboBox_Portador, m_faturamento);
    // Stays at index 0, which Imprimir reads as no branch filter.
    ComboBox_Filial->addItem(QStringLiteral("TODAS"));
    // A remote failure is shown and the screen still opens, with "TODAS" as the only branch to
    // choose.
    try {
        for (const data::Row &r : registers::consulta(m_faturamento, QString::fromLatin1(consultas::Filiais)).rows)
            ComboBox_Filial->addItem(r.value(0).toString() + QStringLiteral("  ") + r.value(1).toString());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    ComboBox_Filial->setCurrentIndex(0);
}

// Reads the fields afresh on each run. A failed opening or an empty result returns before a
// preview is made.
void TForm_FaturamentoRelatorio01::Imprimir()
{
    CriteriosDasEmitidas c;
    c.inicio = DateEdit_DataInicial->date();
    c.fim = DateEdit_DataFinal->date();
    c.portador = portadorEscolhido(ComboBox_Portador);
    // The code is cut back out of the item text, so "01  CENTRO" gives "01"; this relies on
    // two-character codes at the start of the item. Index 0 or no selection gives an empty filter.
    c.filial = ComboBox_Filial->currentIndex() <= 0 ? QString() : ComboBox_Filial->currentText().left(2);
    const Selecao s = selecaoDasEmitidas(c);
    if (!abre(ClientDataSet_Duplicata, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Faturas")))
        return;
    if (ClientDataSet_Duplicata->isEmpty()) {
        semResultado(QString::fromUtf8("Não há Faturas Emitidas para este período"));
        return;
    }
    print::previewPages(relatorioDasEmitidas(ClientDataSet_Duplicata->data()));
}

} // namespace cv::billing::relatorios
