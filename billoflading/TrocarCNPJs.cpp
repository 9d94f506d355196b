/*
 * Swaps one client's CNPJ for another on a branch's bills of a period, in steps the user drives.
 * escolheCliente fills the old or the new client's data set, localizar lists the bills holding the
 * old CNPJ in a checked role, and substituir has the operational server do the replacement and
 * then lists again. The two client data sets are the shared state: the labels just show them,
 * while the list, the bold names and the server call take the CNPJ from the data sets.
 * papeisDaTroca ties check boxes, SQL columns and grid columns together by name and position.
 */
#include "billoflading/TrocarCNPJs.h"

#include "billoflading/ConsultasEmLote.h"
#include "billoflading/TelasEmLote.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/ClienteBasico.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billoflading {

using data::ClientDataSet;

// The position counts as well as the name: role k is shown in grid column ColunaDoNome + k and its
// CNPJ is in ColunaDoCnpj + k, so a reordering here needs the same reordering of the model's
// columns. The names are lower case because they are pasted into the SQL and sent to the server as
// they stand.
const QStringList &papeisDaTroca()
{
    static const QStringList p{QStringLiteral("remetente"), QStringLiteral("destinatario"), QStringLiteral("consignatario")};
    return p;
}

// Walks the fixed roles and not the argument, so the order of `marcados` does not matter and an
// unknown name never reaches the SQL. {"consignatario", "remetente"} gives
// "(cnh.cnpjremetente=:cnpjanterior) or (cnh.cnpjconsignatario=:cnpjanterior) ". All parts share
// one parameter, so the caller sets it once. An empty list gives an empty string, which is no
// valid condition; localizar checks a role first for that reason.
QString condicaoDosPapeis(const QStringList &marcados)
{
    QStringList partes;
    for (const QString &p : papeisDaTroca())
        if (marcados.contains(p))
            partes << QStringLiteral("(cnh.cnpj%1=:cnpjanterior) ").arg(p);
    return partes.join(QStringLiteral("or "));
}

namespace {

// The grid's columns: the three names shown, their CNPJ columns kept hidden for the bold rule.
constexpr int ColunaDoNome = 2;   // "Remetente"; then "Destinatario", "Consignatario"
// Must equal ColunaDoNome + 3, as the constructor also uses it as the end of the visible columns.
constexpr int ColunaDoCnpj = 5;   // CnpjRemetente; then CnpjDestinatario, CnpjConsignatario

// Draws a client's name in bold where the screen says that the role holds the old client. It keeps
// no state of its own, so each repaint asks again and follows the check boxes and the chosen
// client.
class NegritoDaTroca : public QStyledItemDelegate {
public:
    NegritoDaTroca(TForm_TrocarCNPJs *tela) : QStyledItemDelegate(tela), m_tela(tela) {}
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        // The base call comes first because it fills the option, font included, from the model; a
        // bold set before it could be overwritten.
        QStyledItemDelegate::initStyleOption(o, i);
        // Column 3 gives k = 1, "destinatario". Columns 0 and 1 give a negative k and the CNPJ
        // columns 3 or more, so both keep the normal font.
        const int k = i.column() - ColunaDoNome;
        if (k >= 0 && k < 3 && m_tela->nomeEmNegrito(i.row(), papeisDaTroca()[k]))
            o->font.setBold(true);
    }

private:
    TForm_TrocarCNPJs *m_tela;
};

// The generic provider runs whatever command text the data set carries, so the caller sets the SQL
// before opening. `dono` owns the result, which is why no code here deletes it.
ClientDataSet *conjuntoDaTroca(QObject *dono, const char *nome, remote::ConnectionBroker *b)
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(b);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return ds;
}

QLabel *rotuloDaTroca(QWidget *pai, const char *nome, const QString &texto = {})
{
    auto *l = new QLabel(texto, pai);
    if (nome)
        l->setObjectName(QLatin1String(nome));
    return l;
}

} // namespace

TForm_TrocarCNPJs::TForm_TrocarCNPJs(BrokersDaTroca brokers, QWidget *parent) : QWidget(parent), m_brokers(brokers)
{
    shell::TdmConexao &dm = shell::dmConexao();
    // Each broker falls back on its own, so a caller may give one and leave the other two to the
    // session's module.
    if (!m_brokers.licenca)
        m_brokers.licenca = dm.ConnectionBroker_Licenca;
    if (!m_brokers.faturamento)
        m_brokers.faturamento = dm.ConnectionBroker_Faturamento;
    if (!m_brokers.operacional)
        m_brokers.operacional = dm.ConnectionBroker_Operacional;
    setObjectName(QStringLiteral("Form_TrocarCNPJs"));
    setWindowTitle(QStringLiteral("Substituir CNPJs no Conhecimento"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(560);
    setMinimumHeight(460);

    // Clients, bills and branches come from three different servers. The old and the new client
    // need separate sets, since substituir compares the two while both are open.
    ClientDataSet_ClienteAnterior = conjuntoDaTroca(this, "ClientDataSet_ClienteAnterior", m_brokers.licenca);
    ClientDataSet_ClienteNovo = conjuntoDaTroca(this, "ClientDataSet_ClienteNovo", m_brokers.licenca);
    ClientDataSet_Conhecimento = conjuntoDaTroca(this, "ClientDataSet_Conhecimento", m_brokers.faturamento);
    ClientDataSet_Atualiza = conjuntoDaTroca(this, "ClientDataSet_Atualiza", m_brokers.operacional);

    // These defaults are looked up at the time of the click, so replacing them after construction
    // is enough to change what the buttons do.
    consultaCliente = [] {
        return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta Cliente"));
    };
    cadastraCliente = [] {
        return registers::CadastraClienteBasico(QString::fromUtf8("Inclusão"), QString(), QString(),
                                                QString::fromUtf8("Inclusão"), false);
    };

    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    v->addLayout(g);
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_Filial->setEditable(false);
    g->addWidget(rotuloDaTroca(this, nullptr, QStringLiteral("Emitidos na filial")), 0, 0);
    g->addWidget(ComboBox_Filial, 0, 1);
    auto *periodo = new QHBoxLayout;
    DateEdit_Inicial = new ui::MaskEdit(this);
    DateEdit_Inicial->setObjectName(QStringLiteral("DateEdit_Inicial"));
    DateEdit_Inicial->setEditMask(QStringLiteral("99/99/9999;1;_"));
    DateEdit_Final = new ui::MaskEdit(this);
    DateEdit_Final->setObjectName(QStringLiteral("DateEdit_Final"));
    DateEdit_Final->setEditMask(QStringLiteral("99/99/9999;1;_"));
    periodo->addWidget(rotuloDaTroca(this, nullptr, QStringLiteral("entre")));
    periodo->addWidget(DateEdit_Inicial);
    periodo->addWidget(rotuloDaTroca(this, nullptr, QStringLiteral("e")));
    periodo->addWidget(DateEdit_Final);
    g->addLayout(periodo, 0, 2);

    auto *papeis = new QHBoxLayout;
    const auto caixa = [&](const char *nome, const char *texto) {
        auto *c = new QCheckBox(QLatin1String(texto), this);
        c->setObjectName(QLatin1String(nome));
        papeis->addWidget(c);
        return c;
    };
    // The object names matter: caixaDoPapel finds these boxes by "CheckBox_" plus the role's name.
    CheckBox_Remetente = caixa("CheckBox_Remetente", "Remetente");
    CheckBox_Destinatario = caixa("CheckBox_Destinatario", "Destinatario");
    CheckBox_Consignatario = caixa("CheckBox_Consignatario", "Consignatario");
    g->addLayout(papeis, 1, 1, 1, 2);

    BitBtn_PesquisarAnterior = new QPushButton(QStringLiteral("CNPJ anterior"), this);
    BitBtn_PesquisarAnterior->setObjectName(QStringLiteral("BitBtn_PesquisarAnterior"));
    Label_CnpjAnterior = rotuloDaTroca(this, "Label_CnpjAnterior");
    Label_RazaoAnterior = rotuloDaTroca(this, "Label_RazaoAnterior");
    g->addWidget(BitBtn_PesquisarAnterior, 2, 0);
    g->addWidget(Label_CnpjAnterior, 2, 1);
    g->addWidget(Label_RazaoAnterior, 2, 2);
    BitBtn_PesquisarNovo = new QPushButton(QStringLiteral("Novo CNPJ"), this);
    BitBtn_PesquisarNovo->setObjectName(QStringLiteral("BitBtn_PesquisarNovo"));
    Label_CnpjNovo = rotuloDaTroca(this, "Label_CnpjNovo");
    Label_RazaoNovo = rotuloDaTroca(this, "Label_RazaoNovo");
    g->addWidget(BitBtn_PesquisarNovo, 3, 0);
    g->addWidget(Label_CnpjNovo, 3, 1);
    g->addWidget(Label_RazaoNovo, 3, 2);

    auto *obs = rotuloDaTroca(this, "Label_Obs",
                              QString::fromUtf8("Obs. As substituições serão feitas somente em conhecimentos ativos, cujo frete "
                                                "esteja calculado, e que ainda não tenham sido faturados."));
    obs->setWordWrap(true);
    v->addWidget(obs);
    auto *botoes = new QHBoxLayout;
    Button_Detalhes = new QPushButton(QStringLiteral("Localizar"), this);
    Button_Detalhes->setObjectName(QStringLiteral("Button_Detalhes"));
    Button2 = new QPushButton(QStringLiteral("Substituir"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    botoes->addStretch();
    botoes->addWidget(Button_Detalhes);
    botoes->addWidget(Button2);
    v->addLayout(botoes);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto *modelo = new data::DataSetModel(DBGrid1);
    modelo->setReadOnly(true);
    // The last three columns have no title or width because they are there for nomeEmNegrito to
    // read, not for the user.
    modelo->setColumns({{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 40, {}},
                        {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 80, {}},
                        {QStringLiteral("NomeRemetente"), QStringLiteral("Remetente"), 130, {}},
                        {QStringLiteral("NomeDestinatario"), QStringLiteral("Destinatario"), 130, {}},
                        {QStringLiteral("NomeConsignatario"), QStringLiteral("Consignatario"), 130, {}},
                        {QStringLiteral("CnpjRemetente"), {}, 0, {}},
                        {QStringLiteral("CnpjDestinatario"), {}, 0, {}},
                        {QStringLiteral("CnpjConsignatario"), {}, 0, {}}});
    modelo->setDataSet(ClientDataSet_Conhecimento);
    DBGrid1->setModel(modelo);
    // Has to follow setModel, as the view has no columns to size before it. The branch and bill
    // columns get 80 and the three names 125.
    for (int c = 0; c < ColunaDoCnpj; ++c)
        DBGrid1->setColumnWidth(c, c < 2 ? 80 : 125);
    for (int c = ColunaDoCnpj; c < ColunaDoCnpj + 3; ++c)
        DBGrid1->setColumnHidden(c, true);
    // The view does not take ownership of a delegate; this one is freed as a child of the screen.
    DBGrid1->setItemDelegate(new NegritoDaTroca(this));
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(DBGrid1, 1);

    connect(BitBtn_PesquisarAnterior, &QPushButton::clicked, this, [this] { escolheCliente(true); });
    connect(BitBtn_PesquisarNovo, &QPushButton::clicked, this, [this] { escolheCliente(false); });
    connect(Button_Detalhes, &QPushButton::clicked, this, &TForm_TrocarCNPJs::localizar);
    connect(Button2, &QPushButton::clicked, this, &TForm_TrocarCNPJs::substituir);
    // The shortcut works while the focus is in this screen or a child of it. Closing also destroys
    // the screen, because of WA_DeleteOnClose.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    auto *captura = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(captura, &QShortcut::activated, this, [this] { shell::CapturaTela(this); });

    // the branches except "FR", the session's selected
    try {
        // This set serves just to fill the branch list and is closed afterwards. If the server
        // fails, the message is shown and the screen still opens.
        ClientDataSet_Atualiza->setCommandText(QLatin1String(emlote::Filiais));
        ClientDataSet_Atualiza->open();
        const QString sessao = shell::Config().Filial.trimmed();
        for (ClientDataSet_Atualiza->first(); !ClientDataSet_Atualiza->eof(); ClientDataSet_Atualiza->next()) {
            const QString codigo = ClientDataSet_Atualiza->fieldByName(QStringLiteral("Filial"))->asString();
            // The code must lead the text, since filial() cuts it back out of the first two
            // characters.
            ComboBox_Filial->addItem(codigo + QStringLiteral(" - ") +
                                     ClientDataSet_Atualiza->fieldByName(QStringLiteral("Sigla"))->asString());
            if (codigo.trimmed() == sessao)
                ComboBox_Filial->setCurrentIndex(ComboBox_Filial->count() - 1);
        }
        // A combo box selects its first item by itself when it is filled. Without this reset, a
        // session branch missing from the list would leave some other branch selected unnoticed.
        if (ComboBox_Filial->findText(sessao, Qt::MatchStartsWith) < 0)
            ComboBox_Filial->setCurrentIndex(-1);
        ClientDataSet_Atualiza->close();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Turns "remetente" into "CheckBox_Remetente" and searches the screen's children for it. `papel`
// must not be empty, as its first letter is changed in place. The result is null for a name
// without a box, which both callers check.
QCheckBox *TForm_TrocarCNPJs::caixaDoPapel(const QString &papel) const
{
    QString nome = papel;
    nome[0] = nome[0].toUpper();
    return findChild<QCheckBox *>(QStringLiteral("CheckBox_") + nome);
}

// The result follows the order of papeisDaTroca, whatever order the boxes were ticked in.
QStringList TForm_TrocarCNPJs::papeisMarcados() const
{
    QStringList out;
    for (const QString &p : papeisDaTroca())
        if (QCheckBox *c = caixaDoPapel(p); c && c->isChecked())
            out << p;
    return out;
}

// "01 - ABC" gives "01"; with no branch selected the result is empty.
QString TForm_TrocarCNPJs::filial() const { return ComboBox_Filial->currentText().left(2); }

// The text must match the format in full, with two-digit day and month: "05/03/2024" is read as 5
// March, while a blank mask or "31/02/2024" gives an invalid QDate and no exception.
QDate TForm_TrocarCNPJs::data(ui::MaskEdit *e) const
{
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

// One routine for both buttons; `anterior` picks the data set and the labels that go together.
// When the look-up returns nothing the user may register a client instead. Declining does not end
// the routine: the query runs with an empty CNPJ, and an empty result clears the labels and
// reports that no client was found.
void TForm_TrocarCNPJs::escolheCliente(bool anterior)
{
    QString cnpj = consultaCliente ? consultaCliente().left(20) : QString();
    if (cnpj.trimmed().isEmpty() && ui::askYesNo(QStringLiteral("Incluir o Cliente agora ? ")))
        cnpj = cadastraCliente ? cadastraCliente().left(20) : QString();
    ClientDataSet *ds = anterior ? ClientDataSet_ClienteAnterior : ClientDataSet_ClienteNovo;
    QLabel *rotuloCnpj = anterior ? Label_CnpjAnterior : Label_CnpjNovo;
    QLabel *rotuloRazao = anterior ? Label_RazaoAnterior : Label_RazaoNovo;
    try {
        // Closed before the command and parameter change, so that open() runs the query anew and
        // does not keep the former client.
        ds->close();
        ds->setCommandText(QLatin1String(emlote::Cliente));
        ds->setParam(QStringLiteral("cnpj"), cnpj);
        ds->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Leaves the set open but empty. That is why the other methods test isEmpty() as well as
    // active() before they read a client from it.
    if (ds->isEmpty()) {
        rotuloCnpj->clear();
        rotuloRazao->clear();
        ui::showMessage(QString::fromUtf8("Cliente não encontrado"));
        return;
    }
    rotuloCnpj->setText(ds->fieldByName(QStringLiteral("cnpj"))->asString().trimmed());
    rotuloRazao->setText(ds->fieldByName(QStringLiteral("razaosocial"))->asString().trimmed());
}

void TForm_TrocarCNPJs::localizar()
{
    // At least one role is needed, or the condition between the brackets would be empty and the
    // SQL invalid.
    if (papeisMarcados().isEmpty())
        CheckBox_Remetente->setChecked(true);
    // Without an old client the search still runs, with an empty CNPJ as its parameter.
    const QString anterior = ClientDataSet_ClienteAnterior->active() && !ClientDataSet_ClienteAnterior->isEmpty()
                                 ? ClientDataSet_ClienteAnterior->fieldByName(QStringLiteral("cnpj"))->asString()
                                 : QString();
    try {
        // The financial server may not be connected yet in this session, so its login comes before
        // the first use of the data set.
        conectaSeFechado(m_brokers.faturamento);
        ClientDataSet_Conhecimento->close();
        // Each role's condition is balanced in itself; the final bracket closes the group left
        // open in the constant text, which keeps the "or" parts from escaping the other filters.
        ClientDataSet_Conhecimento->setCommandText(QLatin1String(emlote::ConhecimentosDoCnpj) +
                                                   condicaoDosPapeis(papeisMarcados()) + u')');
        ClientDataSet_Conhecimento->setParam(QStringLiteral("filial"), filial());
        ClientDataSet_Conhecimento->setParam(QStringLiteral("dataini"), QDateTime(data(DateEdit_Inicial), QTime(0, 0)));
        ClientDataSet_Conhecimento->setParam(QStringLiteral("datafim"), QDateTime(data(DateEdit_Final), QTime(0, 0)));
        ClientDataSet_Conhecimento->setParam(QStringLiteral("cnpjanterior"), anterior);
        ClientDataSet_Conhecimento->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Which names are bold depends on the check boxes and the old client, and changes of these do
    // not reach the view through the model, so the repaint is asked for here, even after a failed
    // search.
    DBGrid1->viewport()->update();
}

// Compares the row's hidden CNPJ with the old client's, ignoring blanks around either. For
// "destinatario" k is 1, so column 6 is read. An unchecked or unknown role, a row without a valid
// index or no old client gives false.
bool TForm_TrocarCNPJs::nomeEmNegrito(int linha, const QString &papel) const
{
    if (!ClientDataSet_ClienteAnterior->active() || ClientDataSet_ClienteAnterior->isEmpty())
        return false;
    QCheckBox *c = caixaDoPapel(papel);
    const int k = int(papeisDaTroca().indexOf(papel));
    if (!c || !c->isChecked() || k < 0)
        return false;
    const QString anterior = ClientDataSet_ClienteAnterior->fieldByName(QStringLiteral("cnpj"))->asString().trimmed();
    const QModelIndex i = DBGrid1->model()->index(linha, ColunaDoCnpj + k);
    return i.isValid() && i.data(Qt::DisplayRole).toString().trimmed() == anterior;
}

// The checks run before the question, so the user confirms just a replacement that can be made:
// both clients found, and different. The change itself is done by the server in one call; no bill
// is edited through the data sets here.
void TForm_TrocarCNPJs::substituir()
{
    const auto vazio = [](ClientDataSet *ds) { return !ds->active() || ds->isEmpty(); };
    if (vazio(ClientDataSet_ClienteAnterior) || vazio(ClientDataSet_ClienteNovo)) {
        ui::messageBox(QString::fromUtf8("É necessário informar o CNPJ que deverá ser substituído e também o novo CNPJ.\r"
                                         "Informe ambos CNPJs e tente novamente."),
                       {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    const QString anterior = ClientDataSet_ClienteAnterior->fieldByName(QStringLiteral("cnpj"))->asString();
    const QString novo = ClientDataSet_ClienteNovo->fieldByName(QStringLiteral("cnpj"))->asString();
    // Trimmed for the comparison alone; the server receives both values as the data sets hold
    // them.
    if (anterior.trimmed() == novo.trimmed()) {
        ui::messageBox(QString::fromUtf8("Os CNPJs informados são iguais. Não é necessário efetuar a substituição."), {},
                       ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja realmente fazer a substituição dos CNPJs?")))
        return;
    try {
        // The server takes the arguments by position: branch, first date, last date, old CNPJ, new
        // CNPJ and roles. The roles travel as one text, such as "remetente;consignatario".
        m_brokers.operacional->appServer().call(
            QStringLiteral("SubstituiCnpjConhecimentos"),
            {filial(), QDateTime(data(DateEdit_Inicial), QTime(0, 0)), QDateTime(data(DateEdit_Final), QTime(0, 0)), anterior,
             novo, papeisMarcados().join(u';')});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Reached after a successful call only, so that the grid shows the bills as they now stand;
    // after an error the former list stays.
    localizar();
}

} // namespace cv::billoflading
