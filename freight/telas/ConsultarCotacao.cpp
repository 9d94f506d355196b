/*
 * Lists open freight quotations, shows the items of one of them and lets the user accept or
 * discard. The constructor opens the list for the configured branch, and listaDoCliente replaces
 * it with the open quotations of one customer in whatever branch. The items are not linked to the
 * list automatically: abreItens copies the key of the current row into their query and reopens it,
 * after Enter in the grid or a successful search by number. The outcome is the dialog result
 * together with m_descartada, which marks a rejection as a discard.
 */
#include "freight/telas/ConsultarCotacao.h"

#include "freight/telas/CotacaoImpressao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::freight {

TForm_ConsultarCotacao::TForm_ConsultarCotacao(remote::ConnectionBroker *licenca, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultarCotacao"));
    setWindowTitle(QStringLiteral("Consulta Cotação de Frete"));
    resize(760, 480);
    // Without a broker from the caller, the application's shared one is used. Both datasets work
    // through the same connection.
    remote::ConnectionBroker *b = licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca;
    ClientDataSet_Cotacao = new data::ClientDataSet(this);
    ClientDataSet_Cotacao->setRemoteServer(b);
    ClientDataSet_Cotacao->setProviderName(QStringLiteral("DataSetProvider_Cotacao"));
    // The shared query text ends before its where clause and names the quotation table C; the
    // condition added here must start with a space. listaDoCliente builds its own variant on the
    // same text.
    ClientDataSet_Cotacao->setCommandText(QLatin1String(kConsultaDeCotacao)
                                          + QStringLiteral(" where C.FilialLancamento=:FilialLancamento and C.Situacao=:Situacao "
                                                           "Order By C.Controle"));
    ClientDataSet_Cotacao->setParam(QStringLiteral("FilialLancamento"), shell::Config().Filial);
    ClientDataSet_Cotacao->setParam(QStringLiteral("Situacao"), QStringLiteral("ABERTA"));
    ClientDataSet_CotacaoItem = new data::ClientDataSet(this);
    ClientDataSet_CotacaoItem->setRemoteServer(b);
    ClientDataSet_CotacaoItem->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // A quotation is identified by branch and number together, so both are needed to fetch its
    // items. The dataset stays closed until abreItens supplies them.
    ClientDataSet_CotacaoItem->setCommandText(
        QStringLiteral("Select * From CotacaoItem where FilialLancamento=:FilialLancamento and Controle=:Controle"));

    auto *l = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Cotação"), this));
    Edit_Cotacao = new QLineEdit(this);
    Edit_Cotacao->setObjectName(QStringLiteral("Edit_Cotacao"));
    Edit_Cotacao->setMaxLength(12);
    // Runs on Enter or when the field loses focus and brings the number to the 12-character form
    // before it is searched for.
    connect(Edit_Cotacao, &QLineEdit::editingFinished, this, [this] {
        try {
            Edit_Cotacao->setText(shell::IncrementaComZeros(Edit_Cotacao->text().trimmed(), 0, 12));
        } catch (const shell::ErroDeConversao &) {
            // a number that is not one is left as typed
        }
    });
    topo->addWidget(Edit_Cotacao);
    Button_Localizar = new QPushButton(QStringLiteral("Localizar"), this);
    Button_Localizar->setObjectName(QStringLiteral("Button_Localizar"));
    connect(Button_Localizar, &QPushButton::clicked, this, [this] { localiza(); });
    topo->addWidget(Button_Localizar);
    topo->addStretch();
    l->addLayout(topo);
    DBGrid_Cotacao = shell::CriaGradeConsulta(this, ClientDataSet_Cotacao,
                                              {{QStringLiteral("Controle"), QStringLiteral("Cotação"), 110, {}},
                                               {QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 300, {}},
                                               {QStringLiteral("PessoaCliente"), QStringLiteral("Pessoa"), 160, {}},
                                               {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 90, QStringLiteral("###,##0.00")}},
                                              QStringLiteral("DBGrid_Cotacao"));
    DBGrid_Cotacao->setToolTip(QStringLiteral("Tecle enter para selecionar a Cotação"));
    // Lets eventFilter see the grid's keys before the grid itself handles them.
    DBGrid_Cotacao->installEventFilter(this);
    l->addWidget(DBGrid_Cotacao, 1);
    l->addWidget(new QLabel(QStringLiteral("Tecle enter para selecionar a Cotação"), this));
    DBGrid_CotacaoItem = shell::CriaGradeConsulta(this, ClientDataSet_CotacaoItem,
                                                  {{QStringLiteral("NotaFiscal"), QStringLiteral("N.Fiscal"), 90, {}},
                                                   {QStringLiteral("CidadeColeta"), QStringLiteral("Origem"), 160, {}},
                                                   {QStringLiteral("CidadeEntrega"), QStringLiteral("Destino"), 160, {}},
                                                   {QStringLiteral("Peso"), QStringLiteral("Peso"), 80, QStringLiteral("###,##0.000")},
                                                   {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 90, QStringLiteral("###,##0.00")}},
                                                  QStringLiteral("DBGrid_CotacaoItem"));
    l->addWidget(DBGrid_CotacaoItem, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Button_OK = new QPushButton(QStringLiteral("OK"), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_Descartar = new QPushButton(QStringLiteral("Discartar Cotação"), this);
    Button_Descartar->setObjectName(QStringLiteral("Button_Descartar"));
    connect(Button_OK, &QPushButton::clicked, this, &QDialog::accept);
    // The flag is set before reject, so whoever receives the rejected result can tell a discard
    // from a dialog that was simply closed. Nothing is changed in the database here.
    connect(Button_Descartar, &QPushButton::clicked, this, [this] {
        m_descartada = true;
        ClientDataSet_CotacaoItem->close();
        reject();
    });
    botoes->addWidget(Button_OK);
    botoes->addWidget(Button_Descartar);
    l->addLayout(botoes);
    shell::AbreComEspera(*ClientDataSet_Cotacao, QString());
}

// Shows the items of the current quotation. With the list closed or empty there is no current row
// to take a key from, so it does nothing.
void TForm_ConsultarCotacao::abreItens()
{
    data::ClientDataSet *c = ClientDataSet_Cotacao;
    if (!c->active() || c->isEmpty())
        return;
    // Closed first because the parameters take effect when the query is opened; a dataset left
    // open would go on showing the previous quotation's items.
    ClientDataSet_CotacaoItem->close();
    ClientDataSet_CotacaoItem->setParam(QStringLiteral("FilialLancamento"), c->fieldByName(QStringLiteral("FilialLancamento"))->asString());
    ClientDataSet_CotacaoItem->setParam(QStringLiteral("Controle"), c->fieldByName(QStringLiteral("Controle"))->asString());
    shell::AbreComEspera(*ClientDataSet_CotacaoItem, QString());
}

// Can be called on the open dialog: it reuses the same dataset, so the grid follows the new list
// without being set up again.
void TForm_ConsultarCotacao::listaDoCliente(const QString &cnpj)
{
    data::ClientDataSet *c = ClientDataSet_Cotacao;
    c->close();
    // The items on screen belong to a quotation of the old list, so they are cleared along with
    // it.
    ClientDataSet_CotacaoItem->close();
    // Removes the branch parameter left by the constructor, which the new statement does not have.
    c->params().clear();
    // This list can span several branches, so it is ordered by branch first and by number within
    // each.
    c->setCommandText(QLatin1String(kConsultaDeCotacao) + QStringLiteral(" where C.CnpjDoCliente=:CnpjDoCliente and C.Situacao=:Situacao "
                                                                          "Order By C.FilialLancamento, C.Controle"));
    c->setParam(QStringLiteral("CnpjDoCliente"), cnpj);
    c->setParam(QStringLiteral("Situacao"), QStringLiteral("ABERTA"));
    shell::AbreComEspera(*c, QString());
}

void TForm_ConsultarCotacao::localiza()
{
    const QString numero = Edit_Cotacao->text().trimmed();
    if (numero.isEmpty() || !ClientDataSet_Cotacao->active())
        return;
    // A successful locate moves the list to the row found, and abreItens then reads its key from
    // there. If the number is not in the current list, the items on screen stay as they are.
    if (ClientDataSet_Cotacao->locate(QStringLiteral("Controle"), numero))
        abreItens();
}

bool TForm_ConsultarCotacao::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBGrid_Cotacao && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Qt reports the main Enter key as Key_Return and the one on the numeric keypad as
        // Key_Enter.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            abreItens();
            // Returning true ends the handling of the key. Passed on, it could reach the dialog,
            // where Enter presses a default button.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace cv::freight
