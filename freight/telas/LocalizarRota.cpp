/*
 * Lets the user pick one freight route out of several while showing the tariffs of the route under
 * the cursor. The dialog keeps its own copy of the route list, with grid row i showing element i,
 * so the current row serves directly as the answer. A change of the current cell leads to
 * mostraRota, which reopens the tariff dataset with that route's keys. EscolhaPelaTela runs the
 * dialog modally and turns its outcome into an index or nullopt, and instalaEscolhaDeRota
 * registers that chooser for the program.
 */
#include "freight/telas/LocalizarRota.h"

#include "freight/Consultas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cv::freight {

namespace {

// A broker passed in wins and is used as given, with no connection check. With null, the session's
// operational connection is opened first if it is down, and only then is its broker handed out.
remote::ConnectionBroker *brokerOperacional(remote::ConnectionBroker *dado)
{
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    if (!dm.SocketConnection_Operacional->connected())
        dm.conecta(*dm.SocketConnection_Operacional, true);
    return dm.ConnectionBroker_Operacional;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Push buttons inside a QDialog are auto-default, so a focused one would take over Enter;
    // switching that off leaves OK, made the default in the constructor, as the one Enter
    // triggers.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm_LocalizarRota::TForm_LocalizarRota(const QList<RotaDeFrete> &rotas, const QString &textoOrigem,
                                         const QString &textoDestino, remote::ConnectionBroker *operacional,
                                         QWidget *parent)
    : QDialog(parent), m_rotas(rotas)
{
    setObjectName(QStringLiteral("Form_LocalizarRota"));
    setWindowTitle(QStringLiteral("Rotas de Cálculo de Frete"));
    resize(900, 560);

    // Owned by the dialog through the parent. It is only configured here; mostraRota sets the
    // parameters and opens it for each route.
    ClientDataSet_Tarifa = new data::ClientDataSet(this);
    ClientDataSet_Tarifa->setObjectName(QStringLiteral("ClientDataSet_Tarifa"));
    ClientDataSet_Tarifa->setRemoteServer(brokerOperacional(operacional));
    ClientDataSet_Tarifa->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Tarifa->setCommandText(QLatin1String(consultas::TarifasDaRotaEscolhida));

    auto *raiz = new QVBoxLayout(this);
    Panel_Rotas = new QGroupBox(QStringLiteral("Rotas do Conhecimento "), this);
    Panel_Rotas->setObjectName(QStringLiteral("Panel_Rotas"));
    auto *rl = new QVBoxLayout(Panel_Rotas);
    auto *lugares = new QHBoxLayout;
    Label_Origem = new QLabel(textoOrigem, Panel_Rotas);
    Label_Origem->setObjectName(QStringLiteral("Label_Origem"));
    Label_Destino = new QLabel(textoDestino, Panel_Rotas);
    Label_Destino->setObjectName(QStringLiteral("Label_Destino"));
    lugares->addWidget(Label_Origem);
    lugares->addWidget(Label_Destino);
    lugares->addStretch();
    rl->addLayout(lugares);

    DBGrid_Rotas = new QTableWidget(int(m_rotas.size()), 4, Panel_Rotas);
    DBGrid_Rotas->setObjectName(QStringLiteral("DBGrid_Rotas"));
    DBGrid_Rotas->setHorizontalHeaderLabels({QStringLiteral("Rota"), QStringLiteral("Acesso"), QStringLiteral("Chave"),
                                             QStringLiteral("Produto")});
    DBGrid_Rotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Rotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Rotas->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid_Rotas->verticalHeader()->hide();
    const QIcon iconeObs = style()->standardIcon(QStyle::SP_FileDialogInfoView);
    // Row i has to stay element i of m_rotas, because rotaAtual returns the row number as the
    // route's index; letting the user sort this grid would break that.
    for (int i = 0; i < m_rotas.size(); ++i) {
        const RotaDeFrete &r = m_rotas.at(i);
        // A note made only of blanks does not count. A route "R1" with a real note shows as "R1
        // OBS" plus the icon; the suffix lives only in the cell, since the tariff query reads the
        // route record.
        const bool temObs = !r.ObservacaoRota.trimmed().isEmpty();
        auto *rota = new QTableWidgetItem(r.Rota.trimmed() + (temObs ? QStringLiteral("   OBS") : QString()));
        if (temObs)
            rota->setIcon(iconeObs);
        DBGrid_Rotas->setItem(i, 0, rota);
        DBGrid_Rotas->setItem(i, 1, new QTableWidgetItem(r.AcessarOrigem.trimmed() + u'\n' + r.AcessarDestino.trimmed()));
        DBGrid_Rotas->setItem(i, 2, new QTableWidgetItem(r.ChaveOrigem.trimmed() + u'\n' + r.ChaveDestino.trimmed()));
        DBGrid_Rotas->setItem(i, 3, new QTableWidgetItem(r.Observacao.trimmed() + QStringLiteral("\n  ") + r.Produto.trimmed()));
    }
    DBGrid_Rotas->setColumnWidth(0, 110);
    DBGrid_Rotas->setColumnWidth(1, 170);
    DBGrid_Rotas->setColumnWidth(2, 220);
    DBGrid_Rotas->horizontalHeader()->setStretchLastSection(true);
    // The other cells hold two lines joined by a newline, so rows must grow to fit; it runs after
    // the column widths are set because wrapping depends on them.
    DBGrid_Rotas->resizeRowsToContents();
    DBGrid_Rotas->installEventFilter(this);
    rl->addWidget(DBGrid_Rotas, 1);
    DBMemo_ObservacaoRota = new QPlainTextEdit(Panel_Rotas);
    DBMemo_ObservacaoRota->setObjectName(QStringLiteral("DBMemo_ObservacaoRota"));
    DBMemo_ObservacaoRota->setReadOnly(true);
    DBMemo_ObservacaoRota->setMaximumHeight(60);
    rl->addWidget(DBMemo_ObservacaoRota);
    raiz->addWidget(Panel_Rotas, 3);

    Panel_Tarifa = new QGroupBox(QStringLiteral("Tarifa"), this);
    Panel_Tarifa->setObjectName(QStringLiteral("Panel_Tarifa"));
    auto *tl = new QVBoxLayout(Panel_Tarifa);
    QList<data::DataSetModel::Column> colunas;
    // The grid columns come from the query text itself: its second space-separated word, split at
    // commas. "select A,B from T" would give columns A and B, so the select list must be written
    // without spaces or the columns after the first space are lost.
    for (const QString &c : QString::fromLatin1(consultas::TarifasDaRotaEscolhida).section(u' ', 1, 1).split(u','))
        colunas.append({c, c, 0, {}});
    DBGrid_Tarifa = shell::CriaGradeConsulta(Panel_Tarifa, ClientDataSet_Tarifa, colunas, QStringLiteral("DBGrid_Tarifa"));
    tl->addWidget(DBGrid_Tarifa);
    raiz->addWidget(Panel_Tarifa, 2);

    auto *botoes = new QHBoxLayout;
    BitBtn_Anterior = botao(this, "BitBtn_Anterior", QStringLiteral("Tarifa Anterior F9 "));
    BitBtn_Posterior = botao(this, "BitBtn_Posterior", QStringLiteral("Tarifa Posterior F10"));
    BitBtn_OK = botao(this, "BitBtn_OK", QStringLiteral("OK"));
    BitBtn_Sair = botao(this, "BitBtn_Sair", QStringLiteral("Sair"));
    BitBtn_OK->setDefault(true);
    connect(BitBtn_Anterior, &QPushButton::clicked, this, [this] { if (ClientDataSet_Tarifa->active()) ClientDataSet_Tarifa->prior(); });
    connect(BitBtn_Posterior, &QPushButton::clicked, this, [this] { if (ClientDataSet_Tarifa->active()) ClientDataSet_Tarifa->next(); });
    // With an empty route list OK does nothing and the dialog stays open, so an accepted dialog
    // has a current route.
    connect(BitBtn_OK, &QPushButton::clicked, this, [this] { if (rotaAtual() >= 0) accept(); });
    connect(BitBtn_Sair, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addWidget(BitBtn_Anterior);
    botoes->addWidget(BitBtn_Posterior);
    botoes->addStretch();
    botoes->addWidget(BitBtn_OK);
    botoes->addWidget(BitBtn_Sair);
    raiz->addLayout(botoes);

    // F9/F10 move in the tariffs; Ctrl+K captures the screen.
    shell::InstalaTeclasDeConsulta(this, ClientDataSet_Tarifa, Qt::Key_F9, Qt::Key_F10);
    shell::TeclaDeAjuda(this);

    // Of the signal's arguments only the new row is used; the -1 sent when no cell is current is
    // turned away by mostraRota.
    connect(DBGrid_Rotas, &QTableWidget::currentCellChanged, this, [this](int linha) { mostraRota(linha); });
    if (!m_rotas.isEmpty()) {
        DBGrid_Rotas->setCurrentCell(0, 0);
        mostraRota(0);
    }
    DBGrid_Rotas->setFocus();
}

// With three routes, rows 0 to 2 pass; Qt's -1 for no current cell stays -1. The OK button and
// EscolhaPelaTela both read a negative value as no choice.
int TForm_LocalizarRota::rotaAtual() const
{
    const int linha = DBGrid_Rotas->currentRow();
    return linha >= 0 && linha < m_rotas.size() ? linha : -1;
}

void TForm_LocalizarRota::mostraRota(int linha)
{
    if (linha < 0 || linha >= m_rotas.size())
        return;
    const RotaDeFrete &r = m_rotas.at(linha);
    DBMemo_ObservacaoRota->setPlainText(r.ObservacaoRota.trimmed());
    // Close, set all three parameters, then open: the query must run with the values of one route,
    // not a mix with the previous one. Rota is passed as the record holds it, while the grid shows
    // it trimmed.
    ClientDataSet_Tarifa->close();
    ClientDataSet_Tarifa->setParam(QStringLiteral("Tabela"), r.Tabela);
    ClientDataSet_Tarifa->setParam(QStringLiteral("Vigencia"), r.Vigencia);
    ClientDataSet_Tarifa->setParam(QStringLiteral("Rota"), r.Rota);
    shell::AbreComEspera(*ClientDataSet_Tarifa, QString());
}

bool TForm_LocalizarRota::eventFilter(QObject *o, QEvent *e)
{
    // Enter, main or keypad, goes through the OK button's click so it meets the same check;
    // returning true keeps the key from the grid.
    if (o == DBGrid_Rotas && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            BitBtn_OK->click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

std::optional<qsizetype> EscolhaPelaTela::escolhe(const QList<RotaDeFrete> &rotas, const QString &textoOrigem,
                                                  const QString &textoDestino)
{
    std::unique_ptr<TForm_LocalizarRota> tela;
    try {
        // Construction may connect to the server and already loads the first route's tariffs; a
        // RemoteError from it becomes a message and no choice instead of reaching the caller.
        tela = std::make_unique<TForm_LocalizarRota>(rotas, textoOrigem, textoDestino, m_operacional);
    } catch (const data::RemoteError &erro) {
        ui::showMessage(erro.message());
        return std::nullopt;
    }
    if (ui::runModal(*tela) != QDialog::Accepted || tela->rotaAtual() < 0)
        return std::nullopt;
    // The dialog's copy has the same order as rotas, so the row is a valid index into the caller's
    // list. It is read before the dialog is destroyed on return.
    return tela->rotaAtual();
}

void instalaEscolhaDeRota()
{
    // Static because only its address is registered and must stay valid after this function ends.
    // A second call finds a chooser in place and changes nothing.
    static EscolhaPelaTela daTela;
    if (!escolhaDeRota())
        setEscolhaDeRota(&daTela);
}

} // namespace cv::freight
