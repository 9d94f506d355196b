/*
 * Lets the user pick a road route and prices its toll plazas for the contract's vehicle. The three
 * filter buttons call AbreRotas(), which reopens the route list; moving in that list fires the
 * afterScroll hook, which runs CalculaRota() to load the plazas and set Total. OK hands Total to
 * the contract through ContratoDoPedagio, while Cancel writes nothing. The dialog keeps a
 * reference to that contract, which must outlive it.
 */
#include "contracts/ManifestoViagemPedagios.h"

#include "contracts/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::contracts {

double totalDaRota(const QList<PracaDePedagio> &pracas, int eixos)
{
    // Guards the array access below, as categorias has just six slots; a count outside 1 to 6
    // yields 0.0.
    if (eixos < 1 || eixos > 6)
        return 0.0;
    double total = 0.0;
    // Category n sits at index n - 1. For 3 axles, a plaza passed twice at 10.50 in category 3
    // adds 2 × categorias[2] = 21.00.
    for (const PracaDePedagio &p : pracas)
        total += p.vezes * p.categorias[eixos - 1];
    return total;
}

TForm_Manifesto_Viagem_Pedagios::TForm_Manifesto_Viagem_Pedagios(ContratoDoPedagio &contrato, remote::ConnectionBroker *operacional,
                                                                 QWidget *parent)
    : QDialog(parent), m_contrato(contrato)
{
    setObjectName(QStringLiteral("Form_Manifesto_Viagem_Pedagios"));
    setWindowTitle(QString::fromUtf8(" Escolha a Rota a ser usada para o pagamento do Vale Pedágio"));
    remote::ConnectionBroker *op = registers::conexao(operacional, registers::Servidor::Operacional);
    // Both datasets get the same connection and provider and differ by name and query. They are
    // only configured here; the constructor opens neither.
    auto conjunto = [this, op](const char *nome, const char *sql) {
        auto *ds = new data::ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(op);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds->setCommandText(QString::fromUtf8(sql));
        return ds;
    };
    ClientDataSet_Rota = conjunto("ClientDataSet_Rota", consulta::RotasDoPedagio);
    ClientDataSet_Pedagio = conjunto("ClientDataSet_Pedagio", consulta::PracasDaRota);
    // Ties the plaza list and the total to the current route. AbreRotas() lifts this hook while it
    // reopens the list.
    ClientDataSet_Rota->afterScroll = [this](data::ClientDataSet &) { CalculaRota(); };

    auto *v = new QVBoxLayout(this);
    auto *botoes = new QHBoxLayout;
    v->addLayout(botoes);
    auto botao = [this, botoes](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
        return b;
    };
    BitBtn_TodasAsRotas = botao("BitBtn_TodasAsRotas", QStringLiteral("Todas as Rotas"));
    BitBtn_OrigemDaViagem = botao("BitBtn_OrigemDaViagem", QStringLiteral("Origem da Viagem"));
    BitBtn_OrigemDestino = botao("BitBtn_OrigemDestino", QStringLiteral("Origem/Destino da Viagem"));
    botoes->addStretch();
    connect(BitBtn_TodasAsRotas, &QPushButton::clicked, this, [this] { AbreRotas(QStringLiteral("%"), QStringLiteral("%")); });
    // Origin fixed to the contract's branch, destination left open by "%"; the next button fixes
    // both ends.
    connect(BitBtn_OrigemDaViagem, &QPushButton::clicked, this, [this] { AbreRotas(m_contrato.Filial(), QStringLiteral("%")); });
    connect(BitBtn_OrigemDestino, &QPushButton::clicked, this,
            [this] { AbreRotas(m_contrato.Filial(), m_contrato.FilialDestino()); });

    // The grid selects the current record of ClientDataSet_Rota, so choosing a row here is what
    // leads to a new calculation.
    DBGrid_Rota = registers::novaGrade(this, "DBGrid_Rota", ClientDataSet_Rota, {{QStringLiteral("Rota"), QStringLiteral("Rota"), 420, {}}},
                                       registers::LinhaAtual::PelaSelecao);
    v->addWidget(DBGrid_Rota);
    DBGrid_Pedagio = registers::novaGrade(this, "DBGrid_Pedagio", ClientDataSet_Pedagio,
                                          {{QStringLiteral("Rodovia"), QStringLiteral("Rodovia"), 140, {}},
                                           {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 200, {}},
                                           {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 140, {}},
                                           {QStringLiteral("Sentido"), QStringLiteral("Sentido"), 90, {}},
                                           {QStringLiteral("VSentido"), QStringLiteral("$ X n"), 50, {}}});
    v->addWidget(DBGrid_Pedagio);
    Label_Total = new QLabel(QStringLiteral("Valor total pago para esta rota:"), this);
    Label_Total->setObjectName(QStringLiteral("Label_Total"));
    v->addWidget(Label_Total);

    auto *baixo = new QHBoxLayout;
    v->addLayout(baixo);
    baixo->addStretch();
    BitBtn_Ok = new QPushButton(QStringLiteral("OK"), this);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    baixo->addWidget(BitBtn_Ok);
    baixo->addWidget(BitBtn_Cancelar);
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] {
        // Total is the result of the last completed CalculaRota(), or its initial 0 if none has
        // run. The value is written before accept() closes the dialog, so it is in place when the
        // modal call returns.
        m_contrato.defineValorDoPedagio(Total);
        accept();
    });
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(680, 480);
}

void TForm_Manifesto_Viagem_Pedagios::AbreRotas(const QString &origem, const QString &destino)
{
    // the opening itself is the first move: computed once below, not again by the scroll hook
    const auto hook = std::exchange(ClientDataSet_Rota->afterScroll, nullptr);
    ClientDataSet_Rota->close();
    // The branch codes are trimmed so that padding blanks do not become part of the query's
    // parameters.
    ClientDataSet_Rota->setParam(QStringLiteral("Origem"), origem.trimmed());
    ClientDataSet_Rota->setParam(QStringLiteral("Destino"), destino.trimmed());
    // If opening fails, the hook is put back before the error goes on to the caller; without this,
    // later moves in the route list would no longer update the total.
    try {
        ClientDataSet_Rota->open();
    } catch (...) {
        ClientDataSet_Rota->afterScroll = hook;
        throw;
    }
    ClientDataSet_Rota->afterScroll = hook;
    // The hook is already restored here, so a later successful search reacts to moves even after
    // an empty one.
    if (ClientDataSet_Rota->isEmpty()) {
        ui::showMessage(QLatin1String(MsgSemRota));
        return;
    }
    CalculaRota();
}

void TForm_Manifesto_Viagem_Pedagios::CalculaRota()
{
    // The hook can fire while there is no current route to read a code from, so a closed or empty
    // list ends the calculation quietly.
    if (!ClientDataSet_Rota->active() || ClientDataSet_Rota->isEmpty())
        return;
    // Asked anew on each calculation, so a changed vehicle is taken into account. With no known
    // axle count there is no category to price by, and the plazas are not loaded.
    const int eixos = m_contrato.EixosDoVeiculo();
    if (eixos < 1) {
        ui::showMessage(QString::fromUtf8(MsgSemEixos));
        return;
    }
    data::ClientDataSet *p = ClientDataSet_Pedagio;
    // Closed and reopened so that the query runs again with the code of the route now selected.
    p->close();
    p->setParam(QStringLiteral("CodigoDaRota"), ClientDataSet_Rota->fieldByName(QStringLiteral("CodigoDaRota"))->asString());
    p->open();
    QList<PracaDePedagio> pracas;
    for (int i = 0; i < p->recordCount(); ++i) {
        PracaDePedagio praca;
        // Rows are read by position instead of stepping the cursor through the plaza dataset that
        // the grid displays.
        praca.vezes = p->valueAt(i, p->fieldByName(QStringLiteral("VSentido"))).toInt();
        // Fields Categoria01 to Categoria06 fill slots 0 to 5, the layout totalDaRota() expects.
        for (int c = 0; c < 6; ++c)
            praca.categorias[c] = p->valueAt(i, p->fieldByName(QStringLiteral("Categoria0%1").arg(c + 1))).toDouble();
        pracas.append(praca);
    }
    Total = totalDaRota(pracas, eixos);
    // Two decimals are for display; Total itself is not rounded here.
    Label_Total->setText(QStringLiteral("Valor total a ser pago nesta rota : ") + text::formatFloat(u"0.00", Total));
}

int TForm_Manifesto_Viagem_Pedagios::mostra() { return ui::runModal(*this); }

} // namespace cv::contracts
