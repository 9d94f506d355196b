/*
 * Builds the screen that keeps invoice observations and their numbered lines as master and detail.
 * A configuration hands the base screen its data set, provider, captions and fields; the
 * constructor then adds the nested line set, its navigator and its grid to the edit page. New
 * lines copy the observation's code and take the next number, and posting the observation first
 * posts a line still open.
 */
#include "invoices/ObsNotaFiscalSaida.h"

#include "invoices/Consultas.h"
#include "invoices/NFSaidaImpressao.h"
#include "invoices/NotaServicoRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "registers/Comum.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::invoices {

using cv::data::ClientDataSet;

namespace {

QString u8Obs(const char *s) { return QString::fromUtf8(s); }

cv::ui::RegisterConfig configuracaoObservacao(remote::ConnectionBroker *logistica)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_ObsNotaFiscalSaida");
    c.caption = QStringLiteral("Observação de Nota Fiscal de Saida");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_ObsNota"));
    c.connection = logistica;
    c.provider = QStringLiteral("DataSetProvider_ObsNotaFiscal");
    c.commandText = u8Obs(consulta::notaservico::ObservacoesDaNota);
    // The keys chosen here have to match the names written in the two captions below, F9 for the
    // previous row and F10 for the next.
    c.keys = cv::ui::NavigationKeys::F9F10;
    c.captions.consulta = u8Obs("Observação");
    c.captions.cadastro = QStringLiteral("Cadastro");
    c.captions.anterior = QStringLiteral("F9 ");
    c.captions.proximo = QStringLiteral("F10 ");
    c.deleteQuestion = u8Obs("Deseja Excluir esta Observação?");
    c.columns = {{QStringLiteral("CodigoDaObs"), u8Obs("Código"), 60, {}},
                 {QStringLiteral("Observacao"), u8Obs("Observação"), 500, {}}};
    c.fields = {registers::campo("CodigoDaObs", "Codigo"), registers::campo("Observacao", "Observação")};
    return c;
}

} // namespace

// Without a connection given, as when the registered screen is created, the shared logistics one
// is used.
TForm_ObsNotaFiscalSaida::TForm_ObsNotaFiscalSaida(remote::ConnectionBroker *logistica, QWidget *parent)
    : RegisterScreen(configuracaoObservacao(logistica ? logistica : &BrokerDaLogistica()), parent)
{
    ClientDataSet_ObsNota = dataSet();
    ClientDataSet_ObsNota->onNewRecord = [](ClientDataSet &o) { o.fieldByName(QStringLiteral("CodigoDaObs"))->setValue(QStringLiteral("NOVA")); };
    // The code shows "NOVA" until the server gives the real one, so it takes no typing; the cast
    // skips a control that is not a line edit.
    if (auto *codigo = qobject_cast<QLineEdit *>(control(QStringLiteral("CodigoDaObs"))))
        codigo->setReadOnly(true);

    ClientDataSet_ObsNotaFiscalLinha = new ClientDataSet(this);
    ClientDataSet_ObsNotaFiscalLinha->setObjectName(QStringLiteral("ClientDataSet_ObsNotaFiscalLinha"));
    // The lines live in a field of the observation's own row, so they follow the current
    // observation and travel with it instead of being fetched by themselves.
    ClientDataSet_ObsNotaFiscalLinha->setDataSetField(ClientDataSet_ObsNota, QStringLiteral("SQLDataSet_ObsNotaFiscalLinha"));
    // The next free number of the observation: counting the lines repeated one after a deletion.
    ClientDataSet_ObsNotaFiscalLinha->onNewRecord = [this](ClientDataSet &l) {
        QStringList usadas;
        const data::Field *seq = l.fieldByName(QStringLiteral("Sequencia"));
        for (int i = 0; i < l.recordCount(); ++i)
            usadas << l.valueAt(i, seq).toString();
        // On an observation not yet stored this copies "NOVA" as well.
        l.fieldByName(QStringLiteral("CodigoDaObs"))->setValue(ClientDataSet_ObsNota->fieldByName(QStringLiteral("CodigoDaObs"))->value());
        l.fieldByName(QStringLiteral("Sequencia"))->setValue(notaservico::proximaSequencia(usadas));
    };

    auto *quadro = new QWidget(editPage());
    auto *v = new QVBoxLayout(quadro);
    v->setContentsMargins(0, 0, 0, 0);
    DBNavigator_Linhas = new ui::DataNavigator(ClientDataSet_ObsNotaFiscalLinha,
                                               ui::DataNavigator::Insert | ui::DataNavigator::Delete | ui::DataNavigator::Post |
                                                   ui::DataNavigator::Cancel,
                                               quadro);
    DBNavigator_Linhas->setObjectName(QStringLiteral("DBNavigator_Linhas"));
    // Only the text has a column; the code and the number are filled by onNewRecord above.
    DBGrid_Linhas = registers::novaGrade(quadro, "DBGrid_Linhas", ClientDataSet_ObsNotaFiscalLinha,
                                         {{QStringLiteral("Linha"), u8Obs("Observação"), 560, {}}}, registers::LinhaAtual::PelaSelecao, true);
    ui::makeGridEditable(DBGrid_Linhas);
    v->addWidget(DBNavigator_Linhas);
    v->addWidget(DBGrid_Linhas, 1);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(QStringLiteral("Linhas"), quadro);

    // a line still being typed goes with its observation
    ClientDataSet_ObsNota->beforePost = [this](ClientDataSet &) {
        if (ClientDataSet_ObsNotaFiscalLinha->isEditing())
            ClientDataSet_ObsNotaFiscalLinha->post();
    };
    setFirstEdit(control(QStringLiteral("Observacao")));   // the code is the server's
}

} // namespace cv::invoices
