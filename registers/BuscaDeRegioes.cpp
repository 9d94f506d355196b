/*
 * Shows the rows of REGIOESNOME in a modal dialog and hands the chosen one back as a single
 * fixed-width string. BuscaDeRegiao picks the connection, runs the dialog and, after an accept,
 * asks escolhida for the text. The grid and escolhida share one data set, so the row that is
 * current there when the dialog closes is the one returned.
 */
#include "registers/BuscaDeRegioes.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "shell/ConsultaComum.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using Col = cv::data::DataSetModel::Column;

TFormBuscaDeRegioes::TFormBuscaDeRegioes(data::ProviderConnection *operacional, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBuscaDeRegioes"));
    setWindowTitle(QString::fromUtf8("Busca de Regiões"));
    ClientDataSet_Regioes = new data::ClientDataSet(this);
    ClientDataSet_Regioes->setRemoteServer(operacional);
    ClientDataSet_Regioes->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Regioes->setCommandText(QStringLiteral("Select * From REGIOESNOME"));
    auto *l = new QVBoxLayout(this);
    DBGrid_Regioes = shell::CriaGradeConsulta(this, ClientDataSet_Regioes,
                                              {Col{QStringLiteral("Cliente"), QStringLiteral("Cliente"), 160, {}},
                                               Col{QStringLiteral("NomeDaRegiao"), QString::fromUtf8("Região"), 280, {}}},
                                              QStringLiteral("DBGrid_Regioes"));
    l->addWidget(DBGrid_Regioes, 1);
    auto *botoes = new QDialogButtonBox(this);
    botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Button_OK"));
    botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Button_Cancelar"));
    l->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(DBGrid_Regioes, &QTableView::doubleClicked, this, &QDialog::accept);
    resize(500, 400);
    // A failed open is reported and the dialog still comes up, with an inactive data set;
    // escolhida then answers an empty text.
    try {
        ClientDataSet_Regioes->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

QString TFormBuscaDeRegioes::escolhida() const
{
    // Client and code are padded and also cut to their widths, so the name starts at position 26
    // for each row. Client "ACME" with code "12" gives ACME, 16 spaces, 12, 4 spaces and the name.
    // An inactive or empty data set gives an empty text, which callers can't tell from a cancel.
    data::ClientDataSet *ds = ClientDataSet_Regioes;
    if (!ds->active() || ds->isEmpty())
        return {};
    return ds->fieldByName(QStringLiteral("Cliente"))->asString().trimmed().leftJustified(20, u' ', true)
        + ds->fieldByName(QStringLiteral("CodigoDaRegiao"))->asString().leftJustified(6, u' ', true)
        + ds->fieldByName(QStringLiteral("NomeDaRegiao"))->asString().trimmed();
}

QString BuscaDeRegiao(data::ProviderConnection *operacional)
{
    // Without a connection from the caller, the one to the operational server is used.
    data::ProviderConnection *c = operacional;
    if (!c)
        c = conexao(nullptr, Servidor::Operacional);
    TFormBuscaDeRegioes dialogo(c);
    if (ui::runModal(dialogo) != QDialog::Accepted)
        return {};
    return dialogo.escolhida();
}

} // namespace cv::registers
