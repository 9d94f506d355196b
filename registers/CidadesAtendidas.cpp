/*
 * Keeps the list of cities that each branch serves, with the region of each, and prints the result
 * of a search. Two data sets carry the work: ClientDataSet_CidadeAtendida holds the rows of one
 * branch and is the one sent to the server, while ClientDataSet_Cidades is a scratch list of found
 * cities that this class never sends. Cities move between them by copying the current row, so the
 * cursors matter. Single moves are applied at once, whole-list moves after a second question, and
 * region changes wait in memory for the next apply, such as Gravar.
 */
#include "registers/CidadesAtendidas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Processa.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using Col = cv::data::DataSetModel::Column;

namespace {

// The carriage return splits the text into two lines; the batch questions put it after their own
// warning.
QString pressioneSimOuNao()
{
    return t("Pressione o botão (Sim) se é isto que você deseja ou ") + u'\r' + t("Pressione o botão (Não) para cancelar esta operação");
}
// Binds each value as a string, whatever the column holds, so codes with leading zeros such as 01
// keep them on their way to the server.
data::Param textoCidadesAtendidas(const char *nome, const QString &v) { return data::Param{QString::fromLatin1(nome), v, data::FieldType::String}; }

QString campoCidadesAtendidas(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QString::fromLatin1(nome))->asString(); }

// The joins are inner joins, so a stored row comes back only if its city, branch and region all
// exist. That is why anexaAtendida must give each new row a region.
const char *const SqlAtendidas =
    "Select Ate.*,Cid.Uf,Cid.Cidade, Fil.Sigla, Reg.Descricao from CIDADEATENDIDAPELAFILIAL Ate,CIDADE Cid, FILIAL Fil, REGIAO Reg "
    "where Ate.CodigoDaCidade=Cid.CodigoDaCidade and Ate.Filial=Fil.Filial and Ate.Regiao=Reg.Regiao and Ate.Filial=:P0 "
    "Order By Ate.CodigoDaCidade";
// Matches no city as long as the stored ones have a code. It is used to empty the found list while
// keeping it open with its columns, which devolveParaEncontradas needs to append a row.
const char *const SqlSemCidades = "Select * from CIDADE where CodigoDaCidade Is Null";

} // namespace

int ListagemCidadesAtendidas(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial)
{
    const int iFilial = linhas.indexOf(QStringLiteral("Filial")), iSigla = linhas.indexOf(QStringLiteral("Sigla"));
    const int iCodigo = linhas.indexOf(QStringLiteral("CodigoDaCidade")), iCidade = linhas.indexOf(QStringLiteral("Cidade"));
    const int iUf = linhas.indexOf(QStringLiteral("Uf"));
    // Starting past the last line makes the first row print the heading, so the first page needs
    // no code of its own.
    int pagina = 0, linha = 67;
    for (const auto &row : linhas.rows) {
        if (linha > 66) {
            // Page 1 is already there when printing starts, so a new one is asked for only between
            // pages.
            if (pagina > 0)
                job.newPage();
            ++pagina;
            job.print(1, 2, razaoSocial);
            // The number is padded to three digits, so page 7 reads 007. The text takes 11
            // characters from column 69 and ends at 79, inside the 80 columns that Imprimir sets.
            job.print(1, 69, QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(pagina, 3, 10, QLatin1Char('0')));
            job.print(2, 28, QStringLiteral("CIDADES ATENDIDA PELA FILIAL"));
            job.print(3, 2, QStringLiteral("Filial"));
            job.print(3, 9, QStringLiteral("Sigla"));
            job.print(3, 17, QStringLiteral("Codigo"));
            job.print(3, 25, QStringLiteral("Cidade"));
            job.print(3, 78, QStringLiteral("UF"));
            job.print(4, 2, QString(78, u'-'));
            job.print(5, 2, row.value(iFilial).toString().trimmed());
            job.print(5, 9, row.value(iSigla).toString().trimmed());
            linha = 5;
        }
        job.print(linha, 17, row.value(iCodigo).toString().trimmed());
        // Forty characters from column 25 end at 64, so a long name cannot run into the state at
        // column 78.
        job.print(linha, 25, row.value(iCidade).toString().trimmed().left(40));
        job.print(linha, 78, row.value(iUf).toString().trimmed());
        ++linha;
    }
    return pagina;
}

TForm_CidadesAtendidas::TForm_CidadesAtendidas(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(conexao(operacional, Servidor::Operacional)), m_licenca(conexao(licenca, Servidor::Licenca))
{
    setObjectName(QStringLiteral("Form_CidadesAtendidas"));
    setWindowTitle(QStringLiteral("Cidades Atendidas pela Filial"));
    // Closing the window also deletes it, so it must be created with new, and a pointer kept
    // elsewhere is stale after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_CidadeAtendida = novoDataSet(this, "ClientDataSet_CidadeAtendida", m_operacional, "DataSetProvider_CidadeAtendida",
                                               QString::fromLatin1(SqlAtendidas));
    ClientDataSet_CidadeAtendida->setParam(QStringLiteral("P0"), QString());
    ClientDataSet_Cidades = novoDataSet(this, "ClientDataSet_Cidades", m_operacional, "DataSetProvider_Geral", QString::fromLatin1(SqlSemCidades));
    // The search tab and the branch lists read through m_licenca; the served rows, the found
    // cities and the regions go through m_operacional.
    ClientDataSet_Consulta = novoDataSet(this, "ClientDataSet_Consulta", m_licenca, "DataSetProvider_Geral", QString());
    ClientDataSet_Regiao = novoDataSet(this, "ClientDataSet_Regiao", m_operacional, "DataSetProvider_Geral", QStringLiteral("Select * From REGIAO"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar"));
    raiz->addWidget(barra);
    connect(barra->addAction(QStringLiteral("&Fechar")), &QAction::triggered, this, &TForm_CidadesAtendidas::Fechar);
    connect(barra->addAction(QStringLiteral("Gravar")), &QAction::triggered, this, [this] { Gravar(); });
    connect(barra->addAction(QStringLiteral("Imprimir")), &QAction::triggered, this, [this] { Imprimir(); });
    // the record buttons work on the served rows in memory; "Gravar" sends what they changed
    auto registro = [this, barra](const char *nome, const QString &texto, auto &&acao) {
        // The text is what the user sees, while the object name gives each action a fixed handle.
        // Each action gets the served rows as its argument, so the lambdas below need no capture.
        QAction *a = barra->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [this, acao] {
            // A data set error, such as a row that cannot be posted, ends as a message instead of
            // leaving the slot. The buttons are refreshed in both cases, because the action may
            // have changed whether the list has rows.
            try {
                acao(ClientDataSet_CidadeAtendida);
            } catch (const data::DataSetError &e) {
                ui::showMessage(e.message());
            }
            atualizaBotoes();
        });
    };
    registro("Action_Novo", QStringLiteral("&Novo F5"), [](ClientDataSet *a) { if (a->active()) a->append(); });
    registro("Action_Deletar", QStringLiteral("&Deletar  F8 "), [](ClientDataSet *a) { if (a->active() && !a->isEmpty()) a->remove(); });
    // This only ends a pending edit in memory. The toolbar's other Gravar, without a key in its
    // text, is the one that calls the server.
    registro("Action_Gravar", QStringLiteral("&Gravar F6 "), [](ClientDataSet *a) { if (a->active()) a->checkBrowseMode(); });
    registro("Action_Cancelar", QStringLiteral("&Cancelar F7 "), [](ClientDataSet *a) { if (a->active()) a->cancel(); });
    registro("Action_Primeiro", QStringLiteral("|<"), [](ClientDataSet *a) { if (a->active()) a->first(); });
    registro("Action_Anterior", QStringLiteral("<"), [](ClientDataSet *a) { if (a->active()) a->prior(); });
    registro("Action_Proximo", QStringLiteral(">"), [](ClientDataSet *a) { if (a->active()) a->next(); });
    registro("Action_Ultimo", QStringLiteral(">|"), [](ClientDataSet *a) { if (a->active()) a->last(); });

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);

    // "Consulta"
    auto *consulta = new QWidget;
    auto *lc = new QVBoxLayout(consulta);
    auto *hc = new QHBoxLayout;
    ComboBox_TipoConsulta = new QComboBox;
    ComboBox_TipoConsulta->setObjectName(QStringLiteral("ComboBox_TipoConsulta"));
    ComboBox_TipoConsulta->addItems({QStringLiteral("Uf+Cidade"), QStringLiteral("Filial")});
    ComboBox_UfConsulta = new QComboBox;
    ComboBox_UfConsulta->setObjectName(QStringLiteral("ComboBox_UfConsulta"));
    Edit_CidadeConsulta = new QLineEdit;
    Edit_CidadeConsulta->setObjectName(QStringLiteral("Edit_CidadeConsulta"));
    ComboBox_FilialConsulta = new QComboBox;
    ComboBox_FilialConsulta->setObjectName(QStringLiteral("ComboBox_FilialConsulta"));
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    // The element type is spelled out because the list mixes combos, a line edit and a button,
    // from which no common type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox_TipoConsulta, ComboBox_UfConsulta, Edit_CidadeConsulta, ComboBox_FilialConsulta, pesquisar})
        hc->addWidget(w);
    lc->addLayout(hc);
    DBGrid_Consulta = shell::CriaGradeConsulta(consulta, ClientDataSet_Consulta,
                                               {Col{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                                                Col{QStringLiteral("Sigla"), QStringLiteral("Sigla"), 60, {}},
                                                Col{QStringLiteral("CodigoDaCidade"), QStringLiteral("Codigo"), 70, {}},
                                                Col{QStringLiteral("Cidade"), QStringLiteral("Cidade"), 260, {}},
                                                Col{QStringLiteral("Uf"), QStringLiteral("UF"), 40, {}}},
                                               QStringLiteral("DBGrid_Consulta"));
    lc->addWidget(DBGrid_Consulta, 1);
    PageControl->addTab(consulta, QStringLiteral("Consulta"));
    // Shows the fields that Pesquisar reads for the chosen kind of search: state and name for
    // index 0, the branch list otherwise.
    auto modoConsulta = [this] {
        const bool porCidade = ComboBox_TipoConsulta->currentIndex() == 0;
        ComboBox_UfConsulta->setVisible(porCidade);
        Edit_CidadeConsulta->setVisible(porCidade);
        ComboBox_FilialConsulta->setVisible(!porCidade);
    };
    connect(ComboBox_TipoConsulta, &QComboBox::currentIndexChanged, this, modoConsulta);
    connect(pesquisar, &QPushButton::clicked, this, &TForm_CidadesAtendidas::Pesquisar);
    connect(Edit_CidadeConsulta, &QLineEdit::editingFinished, this, &TForm_CidadesAtendidas::Pesquisar);
    // The filter lets eventFilter see the focus leave this list, which then starts the search by
    // branch.
    ComboBox_FilialConsulta->installEventFilter(this);

    // "Cadastro"
    auto *cadastro = new QWidget;
    auto *lk = new QVBoxLayout(cadastro);
    auto *hk = new QHBoxLayout;
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_TipoBusca = new QComboBox;
    ComboBox_TipoBusca->setObjectName(QStringLiteral("ComboBox_TipoBusca"));
    ComboBox_TipoBusca->addItems({QStringLiteral("Uf+Cidade"), QStringLiteral("Uf")});
    ComboBox_Uf = new QComboBox;
    ComboBox_Uf->setObjectName(QStringLiteral("ComboBox_Uf"));
    Edit_Busca = new QLineEdit;
    Edit_Busca->setObjectName(QStringLiteral("Edit_Busca"));
    auto *procurar = new QPushButton(QStringLiteral("Pesquisar"));
    procurar->setObjectName(QStringLiteral("Button_Procurar"));
    hk->addWidget(new QLabel(QStringLiteral("Filial")));
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox_Filial, ComboBox_TipoBusca, ComboBox_Uf, Edit_Busca, procurar})
        hk->addWidget(w);
    lk->addLayout(hk);
    auto *grades = new QHBoxLayout;
    DBGrid_Atendidas = shell::CriaGradeConsulta(cadastro, ClientDataSet_CidadeAtendida,
                                                {Col{QStringLiteral("CodigoDaCidade"), QStringLiteral("Código"), 70, {}},
                                                 Col{QStringLiteral("Cidade"), QStringLiteral("Cidade"), 200, {}},
                                                 Col{QStringLiteral("Uf"), QStringLiteral("UF"), 40, {}}},
                                                QStringLiteral("DBGrid_Atendidas"));
    DBGrid_Cidades = shell::CriaGradeConsulta(cadastro, ClientDataSet_Cidades,
                                              {Col{QStringLiteral("CodigoDaCidade"), QStringLiteral("Código"), 70, {}},
                                               Col{QStringLiteral("Cidade"), QStringLiteral("Cidade"), 200, {}},
                                               Col{QStringLiteral("Uf"), QStringLiteral("UF"), 40, {}}},
                                              QStringLiteral("DBGrid_Cidades"));
    auto *botoes = new QVBoxLayout;
    // Takes the pointer by reference so that the member itself is set; atualizaBotoes needs these
    // four buttons later.
    auto botao = [&](QPushButton *&b, const char *nome, const char *texto) {
        b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
    };
    botao(m_adiciona, "Button_Adiciona", "<");
    botao(m_adicionaTodas, "Button_AdicionaTodas", "<<");
    botao(m_remove, "Button_Remove", ">");
    botao(m_removeTodas, "Button_RemoveTodas", ">>");
    botoes->addStretch();
    grades->addWidget(DBGrid_Atendidas, 1);
    grades->addLayout(botoes);
    grades->addWidget(DBGrid_Cidades, 1);
    lk->addLayout(grades, 1);
    PageControl->addTab(cadastro, QStringLiteral("Cadastro"));
    connect(m_adiciona, &QPushButton::clicked, this, [this] { AdicionaCidade(true); });
    connect(m_adicionaTodas, &QPushButton::clicked, this, &TForm_CidadesAtendidas::AdicionaTodas);
    connect(m_remove, &QPushButton::clicked, this, &TForm_CidadesAtendidas::RemoveCidade);
    connect(m_removeTodas, &QPushButton::clicked, this, &TForm_CidadesAtendidas::RemoveTodas);
    connect(DBGrid_Cidades, &QTableView::doubleClicked, this, [this] { AdicionaCidade(false); });
    connect(procurar, &QPushButton::clicked, this, &TForm_CidadesAtendidas::ProcuraCidades);
    // Only the search by state and name uses this text. When searching by state alone, leaving the
    // field must not start a query.
    connect(Edit_Busca, &QLineEdit::editingFinished, this, [this] {
        if (ComboBox_TipoBusca->currentIndex() == 0)
            ProcuraCidades();
    });
    // activated comes only from a choice by the user, so filling the list in preencheFiliais does
    // not load a branch. currentIndexChanged would fire for the first item added.
    connect(ComboBox_Filial, &QComboBox::activated, this, [this] {
        if (!filialEscolhida(ComboBox_Filial).trimmed().isEmpty())
            CarregaFilial(filialEscolhida(ComboBox_Filial));
    });
    // Brings the Delete key of the served grid to ExcluiCidade by way of eventFilter.
    DBGrid_Atendidas->installEventFilter(this);
    ComboBox_Filial->installEventFilter(this);

    // "Cadastro de Região"
    auto *regiao = new QWidget;
    auto *lr = new QVBoxLayout(regiao);
    auto *hr = new QHBoxLayout;
    ComboBox_FilialRegiao = new QComboBox;
    ComboBox_FilialRegiao->setObjectName(QStringLiteral("ComboBox_FilialRegiao"));
    auto *pesquisarRegiao = new QPushButton(QStringLiteral("Pesquisar"));
    pesquisarRegiao->setObjectName(QStringLiteral("Button_PesquisarRegiao"));
    auto *anterior = new QPushButton(QStringLiteral("<"));
    anterior->setObjectName(QStringLiteral("Button_RegiaoAnterior"));
    auto *proxima = new QPushButton(QStringLiteral(">"));
    proxima->setObjectName(QStringLiteral("Button_RegiaoProxima"));
    Label_Regiao = new QLabel;
    Label_Regiao->setObjectName(QStringLiteral("Label_Regiao"));
    Label_Regiao->setMinimumWidth(200);
    Edit_Localizar = new QLineEdit;
    Edit_Localizar->setObjectName(QStringLiteral("Edit_Localizar"));
    hr->addWidget(new QLabel(QStringLiteral("Filial")));
    hr->addWidget(ComboBox_FilialRegiao);
    hr->addWidget(pesquisarRegiao);
    hr->addWidget(new QLabel(t("Escolha a Região que voce quer alterar")));
    hr->addWidget(anterior);
    hr->addWidget(Label_Regiao);
    hr->addWidget(proxima);
    lr->addLayout(hr);
    auto *hl = new QHBoxLayout;
    hl->addWidget(new QLabel(QStringLiteral("Localizar a cidade")));
    hl->addWidget(Edit_Localizar, 1);
    lr->addLayout(hl);
    // Shows the same data set as DBGrid_Atendidas, so both tabs share rows and cursor: loading a
    // branch in one changes the other, and a region given here belongs to the row that is current
    // there as well.
    DBGrid_Regioes = shell::CriaGradeConsulta(regiao, ClientDataSet_CidadeAtendida,
                                              {Col{QStringLiteral("Uf"), QStringLiteral("UF"), 40, {}},
                                               Col{QStringLiteral("Cidade"), QStringLiteral("Cidade"), 240, {}},
                                               Col{QStringLiteral("Descricao"), t("Região"), 200, {}}},
                                              QStringLiteral("DBGrid_Regioes"));
    lr->addWidget(DBGrid_Regioes, 1);
    PageControl->addTab(regiao, t("Cadastro de Região"));
    connect(pesquisarRegiao, &QPushButton::clicked, this, [this] { CarregaFilial(filialEscolhida(ComboBox_FilialRegiao)); });
    // The chosen region is simply the current row of ClientDataSet_Regiao. The arrows move that
    // cursor, this label shows where it stands, and AtribuiRegiao reads it from there.
    auto mostraRegiao = [this] {
        Label_Regiao->setText(ClientDataSet_Regiao->active() && !ClientDataSet_Regiao->isEmpty() ? campoCidadesAtendidas(ClientDataSet_Regiao, "Descricao").trimmed()
                                                                                                : QString());
    };
    connect(anterior, &QPushButton::clicked, this, [this, mostraRegiao] { ClientDataSet_Regiao->prior(); mostraRegiao(); });
    connect(proxima, &QPushButton::clicked, this, [this, mostraRegiao] { ClientDataSet_Regiao->next(); mostraRegiao(); });
    connect(DBGrid_Regioes, &QTableView::doubleClicked, this, &TForm_CidadesAtendidas::AtribuiRegiao);
    // Needed for Enter in this grid, which eventFilter turns into the same action as the double
    // click.
    DBGrid_Regioes->installEventFilter(this);
    connect(Edit_Localizar, &QLineEdit::textEdited, this, &TForm_CidadesAtendidas::LocalizaCidade);

    // Opening: empty rows, the lists filled.
    try {
        // The first RemoteError skips the rest of this block, so the window still opens but the
        // lists that were not reached stay empty.
        ClientDataSet_CidadeAtendida->open();
        ClientDataSet_Cidades->open();
        ClientDataSet_Regiao->open();
        mostraRegiao();
        // The qualified name is needed because the local widget called consulta hides the function
        // of the same name in this constructor.
        const data::DataPacket ufs = registers::consulta(m_operacional, QStringLiteral("Select Uf from ESTADO"));
        for (const auto &r : ufs.rows) {
            ComboBox_UfConsulta->addItem(r.value(0).toString().trimmed());
            ComboBox_Uf->addItem(r.value(0).toString().trimmed());
        }
        preencheFiliais();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // The combo was filled before its signal was connected, so the matching fields are shown once
    // by hand here.
    modoConsulta();
    atualizaBotoes();
    PageControl->setCurrentIndex(0);
}

// Fills the three branch lists with items such as 01-SPO. The format is a contract:
// filialEscolhida takes the first two characters as the code, and the adding methods take the text
// from position 3 as the Sigla. A RemoteError is left to the constructor's handler.
void TForm_CidadesAtendidas::preencheFiliais()
{
    data::OpenRequest r;
    r.provider = QStringLiteral("DataSetProvider_Filial");
    r.commandText = QStringLiteral("Select Filial,Sigla from FILIAL");
    const data::DataPacket filiais = m_licenca->open(r).packet;
    for (const auto &row : filiais.rows) {
        const QString item = row.value(0).toString().trimmed() + u'-' + row.value(1).toString().trimmed();
        for (QComboBox *c : {ComboBox_FilialConsulta, ComboBox_Filial, ComboBox_FilialRegiao})
            c->addItem(item);
    }
}

// Depends on branch codes of two characters: 01-SPO gives 01. With nothing chosen the result is
// empty, which the callers test before they use it as a key.
QString TForm_CidadesAtendidas::filialEscolhida(const QComboBox *c) const { return c->currentText().left(2); }

// Adding needs a found city and removing needs a served one, so each pair of buttons follows its
// own list. Call it after each change to either list, or the buttons keep the former state.
void TForm_CidadesAtendidas::atualizaBotoes()
{
    const bool encontradas = ClientDataSet_Cidades->active() && !ClientDataSet_Cidades->isEmpty();
    const bool atendidas = ClientDataSet_CidadeAtendida->active() && !ClientDataSet_CidadeAtendida->isEmpty();
    m_adiciona->setEnabled(encontradas);
    m_adicionaTodas->setEnabled(encontradas);
    m_remove->setEnabled(atendidas);
    m_removeTodas->setEnabled(atendidas);
}

// Runs the search of the first tab. The kind of search picks one condition and its parameters,
// which are then joined to a fixed query. An empty name or branch returns before the former result
// is closed, so that result stays on screen.
void TForm_CidadesAtendidas::Pesquisar()
{
    const bool porCidade = ComboBox_TipoConsulta->currentIndex() == 0;
    QString condicao;
    data::Params p;
    if (porCidade) {
        if (Edit_CidadeConsulta->text().isEmpty())
            return;
        // The doubled backslash is a single one in the SQL text. It must be the character that
        // EscapaLike puts before wildcards, so that only the % added at the end acts as one: SAO
        // becomes SAO% and finds SAO PAULO.
        condicao = QStringLiteral("Cid.Uf=:P0 and Cid.Cidade Like :P1 ESCAPE '\\'");
        p = {textoCidadesAtendidas("P0", ComboBox_UfConsulta->currentText().trimmed()), textoCidadesAtendidas("P1", shell::EscapaLike(Edit_CidadeConsulta->text()) + u'%')};
    } else {
        if (filialEscolhida(ComboBox_FilialConsulta).trimmed().isEmpty())
            return;
        condicao = QStringLiteral("Fil.Filial=:P0");
        p = {textoCidadesAtendidas("P0", filialEscolhida(ComboBox_FilialConsulta))};
    }
    ClientDataSet *ds = ClientDataSet_Consulta;
    ds->close();
    ds->setCommandText(QStringLiteral("Select Ate.*, Cid.*,Fil.Filial,Fil.Sigla from CIDADEATENDIDAPELAFILIAL Ate, CIDADE Cid, FILIAL Fil "
                                      "where Ate.CodigoDaCidade=Cid.CodigoDaCidade and Ate.Filial=Fil.Filial and ")
                       + condicao + QStringLiteral(" Order By Cid.Cidade"));
    // The names in p match the placeholders of the condition chosen above, one for a branch and
    // two for a city.
    for (const auto &x : p)
        ds->setParam(x.name, x.value);
    try {
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty()) {
        ui::showMessage(t("Cidade não é atendida por esta Filial!"));
        if (porCidade)
            Edit_CidadeConsulta->setFocus();
        return;
    }
    // Cleared before the focus moves, because leaving the field can emit editingFinished and so
    // call Pesquisar again; with no text that call returns at once.
    Edit_CidadeConsulta->clear();
    DBGrid_Consulta->setFocus();
}

// Reads the stored rows of one branch into the served list. Closing the set drops the changes that
// were not yet sent, and confirmaLote relies on this to undo a refused batch.
void TForm_CidadesAtendidas::CarregaFilial(const QString &filial)
{
    ClientDataSet *ds = ClientDataSet_CidadeAtendida;
    try {
        ds->close();
        ds->setParam(QStringLiteral("P0"), filial);
        ds->open();
        // The found list was filtered against the rows of the former branch, so it is emptied
        // whenever the served rows are read again.
        ClientDataSet_Cidades->close();
        ClientDataSet_Cidades->setCommandText(QString::fromLatin1(SqlSemCidades));
        ClientDataSet_Cidades->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    atualizaBotoes();
}

// Takes out of the found list the cities that the chosen branch already has, comparing trimmed
// code and branch with the rows in memory, including those not yet sent. With cities 10, 20 and 30
// found and 20 served, 10 and 30 remain.
void TForm_CidadesAtendidas::descartaEncontradasJaAtendidas()
{
    ClientDataSet *achadas = ClientDataSet_Cidades;
    ClientDataSet *atendidas = ClientDataSet_CidadeAtendida;
    const QString filial = filialEscolhida(ComboBox_Filial);
    achadas->first();
    while (!achadas->eof()) {
        const QString codigo = campoCidadesAtendidas(achadas, "CodigoDaCidade").trimmed();
        bool atendida = false;
        // Reads by row number, so the cursor of the served list stays where the user left it.
        for (int r = 0; r < atendidas->recordCount() && !atendida; ++r)
            atendida = atendidas->valueAt(r, atendidas->fieldByName(QStringLiteral("CodigoDaCidade"))).toString().trimmed() == codigo
                && atendidas->valueAt(r, atendidas->fieldByName(QStringLiteral("Filial"))).toString().trimmed() == filial.trimmed();
        // remove makes the following row current, so next is called only for a city that stays;
        // calling it after a removal would skip one.
        if (atendida)
            achadas->remove();
        else
            achadas->next();
    }
    achadas->first();
}

// Fills the found list by state, or by state and start of name, and then drops the cities already
// served. Two messages tell the empty cases apart: nothing matched, or all the matches were
// already in the list.
void TForm_CidadesAtendidas::ProcuraCidades()
{
    ClientDataSet *ds = ClientDataSet_Cidades;
    const bool porCidade = ComboBox_TipoBusca->currentIndex() == 0;
    const QString uf = ComboBox_Uf->currentText().trimmed();
    // Each kind of search checks the value it cannot do without: the name for index 0, the state
    // for the other.
    if (porCidade ? Edit_Busca->text().isEmpty() : uf.isEmpty())
        return;
    try {
        ds->close();
        if (porCidade) {
            ds->setCommandText(QStringLiteral("Select * from CIDADE where Cidade Like :P0 ESCAPE '\\' and Uf=:P1"));
            ds->setParam(QStringLiteral("P0"), shell::EscapaLike(Edit_Busca->text()) + u'%');
            ds->setParam(QStringLiteral("P1"), uf);
        } else {
            ds->setCommandText(QStringLiteral("Select * from CIDADE where Uf=:P0"));
            ds->setParam(QStringLiteral("P0"), uf);
        }
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty()) {
        ui::showMessage(t("Nenhuma Cidade foi Encontrado"));
        Edit_Busca->setFocus();
        atualizaBotoes();
        return;
    }
    // The text goes first, so an editingFinished raised by the move of focus finds it empty and
    // starts no second search.
    Edit_Busca->clear();
    DBGrid_Cidades->setFocus();
    descartaEncontradasJaAtendidas();
    if (ds->isEmpty())
        ui::showMessage(t("As Cidades encontradas já estão cadastradas!"));
    atualizaBotoes();
}

// Appends the current city of the found list to the served rows, in memory only. Both sets must be
// open and the found list must stand on the city wanted; checking for duplicates and sending the
// row are left to the caller.
void TForm_CidadesAtendidas::anexaAtendida(const QString &filial, const QString &sigla)
{
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    ClientDataSet *c = ClientDataSet_Cidades;
    a->append();
    a->fieldByName(QStringLiteral("Filial"))->setValue(filial);
    // Sigla, Cidade, Uf and Descricao come from joined tables when the rows are read. They are
    // filled by hand here so that the grids show the new row complete without reading it again.
    a->fieldByName(QStringLiteral("Sigla"))->setValue(sigla);
    a->fieldByName(QStringLiteral("CodigoDaCidade"))->setValue(campoCidadesAtendidas(c, "CodigoDaCidade"));
    a->fieldByName(QStringLiteral("Cidade"))->setValue(campoCidadesAtendidas(c, "Cidade"));
    a->fieldByName(QStringLiteral("Uf"))->setValue(campoCidadesAtendidas(c, "Uf"));
    // New rows start in this region until AtribuiRegiao gives them another. Code and description
    // are set as a pair, since the grid shows only the description.
    a->fieldByName(QStringLiteral("Regiao"))->setValue(QStringLiteral("000002"));
    a->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("INTERIOR"));
    a->post();
}

// Adds the current found city to the chosen branch and sends it at once. Returns true only when
// the server took the changes without an error; a missing branch, a duplicate or a failed call
// gives false.
bool TForm_CidadesAtendidas::AdicionaCidade(bool peloBotao)
{
    Q_UNUSED(peloBotao);   // the double click once skipped the branch check and stored rows for no branch
    ClientDataSet *c = ClientDataSet_Cidades;
    if (!c->active() || c->isEmpty())
        return false;
    const QString filial = filialEscolhida(ComboBox_Filial);
    if (filial.trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Informe a Filial que voce deseja cadastrar esta cidade"));
        return false;
    }
    const QString codigo = campoCidadesAtendidas(c, "CodigoDaCidade");
    try {
        // The server is asked as well as the list in memory, because the city may have been stored
        // for this branch after these rows were read.
        const data::DataPacket existe = consulta(m_operacional,
                                                 QStringLiteral("Select Filial from CIDADEATENDIDAPELAFILIAL where Filial=:Filial and CodigoDaCidade=:CodigoDaCidade"),
                                                 {textoCidadesAtendidas("Filial", filial), textoCidadesAtendidas("CodigoDaCidade", codigo)});
        if (!existe.rows.isEmpty()) {
            ui::showMessage(t("Cidade já é atendida por esta Filial!"));
            return false;
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    // Rows appended here but not yet sent are unknown to the server, so the list in memory is
    // searched too. Both sides are trimmed because stored codes may carry padding.
    for (int r = 0; r < a->recordCount(); ++r)
        if (a->valueAt(r, a->fieldByName(QStringLiteral("Filial"))).toString().trimmed() == filial.trimmed()
            && a->valueAt(r, a->fieldByName(QStringLiteral("CodigoDaCidade"))).toString().trimmed() == codigo.trimmed()) {
            ui::showMessage(t("Cidade já esta selecionada!"));
            ui::showMessage(QStringLiteral("!"));
            return false;
        }
    bool ok = false;
    try {
        // From an item such as 01-SPO, mid skips the two digits and the hyphen and passes SPO on
        // as the Sigla.
        anexaAtendida(filial, ComboBox_Filial->currentText().mid(3, 10));
        ok = a->applyUpdates(0) == 0;
        // The city leaves the found list only once the server has accepted it; after an error it
        // stays there to be tried again. The removal touches the scratch list alone, not the
        // stored city.
        if (ok)
            c->remove();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    atualizaBotoes();
    return ok;
}

// Copies each found city into the served rows and leaves the sending to confirmaLote. It makes no
// duplicate check of its own and relies on ProcuraCidades having filtered the list.
void TForm_CidadesAtendidas::AdicionaTodas()
{
    const QString filial = filialEscolhida(ComboBox_Filial);
    if (filial.trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Informe a Filial que voce deseja cadastrar esta cidade"));
        return;
    }
    ClientDataSet *c = ClientDataSet_Cidades;
    const QString textoFilial = ComboBox_Filial->currentText();
    if (!ui::askYesNo(t("Atenção! Todas as Cidades contidas no quadro direito \rserão cadastradas como Cidades atendidas pela filial ")
                      + textoFilial + u'\r' + pressioneSimOuNao()))
        return;
    shell::MostraProcessa(QStringLiteral("Aguarde a Inclusão do Dados"));
    c->first();
    while (!c->eof()) {
        anexaAtendida(filial, textoFilial.mid(3, 10));
        // The cities are not removed one by one, so the cursor has to be moved on here;
        // confirmaLote empties the whole list later, whichever answer is given.
        c->next();
    }
    shell::FechaProcessa();
    confirmaLote(filial, t("Todas as Cidades que estava no quadro esquerdo agora \rsão atendidas pela Filial ") + textoFilial + u'\r'
                             + t("Você ainda pode recusar este cadastro pressionando o botão (Não) ") + u'\r' + t("Deseja confirmar este cadastro?"));
}

// Copies the current served city back to the found list. Call it before the row is removed, since
// remove makes another row current and the wrong city would be copied.
void TForm_CidadesAtendidas::devolveParaEncontradas()
{
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    ClientDataSet *c = ClientDataSet_Cidades;
    c->append();
    c->fieldByName(QStringLiteral("CodigoDaCidade"))->setValue(campoCidadesAtendidas(a, "CodigoDaCidade"));
    c->fieldByName(QStringLiteral("Uf"))->setValue(campoCidadesAtendidas(a, "Uf"));
    c->fieldByName(QStringLiteral("Cidade"))->setValue(campoCidadesAtendidas(a, "Cidade"));
    c->post();
}

// Takes the current city from the branch without a question and sends the removal at once. The
// city goes back to the found list, so the opposite button can add it again.
void TForm_CidadesAtendidas::RemoveCidade()
{
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    if (!a->active() || a->isEmpty())
        return;
    try {
        devolveParaEncontradas();
        a->remove();
        a->applyUpdates(0);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    atualizaBotoes();
}

// Serves the Delete key. Unlike RemoveCidade it asks first and does not put the city in the found
// list. The question comes last in the condition, so an empty list returns without asking.
void TForm_CidadesAtendidas::ExcluiCidade()
{
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    if (!a->active() || a->isEmpty() || !ui::askYesNo(t("Confirma a Exclusão desta Cidade para esta Filial?")))
        return;
    try {
        a->remove();
        a->applyUpdates(0);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    atualizaBotoes();
}

void TForm_CidadesAtendidas::RemoveTodas()
{
    // Code and text are taken before the questions, so the loop, the messages and a reload after a
    // refusal all refer to the same branch.
    const QString filial = filialEscolhida(ComboBox_Filial);
    const QString textoFilial = ComboBox_Filial->currentText();
    if (!ui::askYesNo(t("Atenção! Todas as Cidades contidas no Quadro direito \rnão serão mais Cidades atendidas pela filial ") + textoFilial
                      + u'\r' + pressioneSimOuNao()))
        return;
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    shell::MostraProcessa(t("Aguarde a Exclusão das Cidades..."));
    a->first();
    // Each removal brings the next row up, so the loop has no call to next and ends when the list
    // is empty: three rows go to two, one and none. Nothing is sent until confirmaLote.
    while (!a->isEmpty()) {
        devolveParaEncontradas();
        a->remove();
    }
    shell::FechaProcessa();
    confirmaLote(filial, t("Todas as Cidades que estava no quadro esquerdo agora \rnão são mais atendidas pela Filial ") + textoFilial + u'\r'
                             + t("Você ainda pode recusar este processo pressionando o botão (Não) ") + u'\r' + t("Deseja confirmar este processo?"));
}

// A whole-list move is only local until the user confirms it; refused, the branch's stored rows come back.
void TForm_CidadesAtendidas::confirmaLote(const QString &filial, const QString &pergunta)
{
    if (!ui::askYesNo(pergunta)) {
        // Reading the branch again both drops the pending changes and empties the found list.
        CarregaFilial(filial);
        return;
    }
    try {
        ClientDataSet_CidadeAtendida->applyUpdates(0);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Whatever the batch did, the found list is out of date after it, so it is emptied as it is
    // when a branch is loaded.
    ClientDataSet_Cidades->close();
    ClientDataSet_Cidades->setCommandText(QString::fromLatin1(SqlSemCidades));
    ClientDataSet_Cidades->open();
    atualizaBotoes();
}

// Gives the current region to the current served city. The change stays in memory until the
// changes are next applied.
void TForm_CidadesAtendidas::AtribuiRegiao()
{
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    if (!a->active() || a->isEmpty()) {
        ui::showMessage(t("Faça primeiramente o cadastro das cidade em um filial"));
        return;
    }
    if (!ClientDataSet_Regiao->active() || ClientDataSet_Regiao->isEmpty())
        return;
    // The row has to be in edit mode before its fields are set, and post puts the change among
    // those that changeCount reports to Gravar and Fechar.
    a->edit();
    a->fieldByName(QStringLiteral("Regiao"))->setValue(campoCidadesAtendidas(ClientDataSet_Regiao, "Regiao"));
    a->fieldByName(QStringLiteral("Descricao"))->setValue(campoCidadesAtendidas(ClientDataSet_Regiao, "Descricao"));
    a->post();
    // Moving on lets the user press Enter again and again to give the same region to a run of
    // cities: from row 4, three presses set rows 4, 5 and 6.
    a->next();
}

// Runs at each typed character and moves the cursor without filtering the rows. The match ignores
// case and needs only the start of the name, so camp can stop at CAMPINAS, which is then the row
// AtribuiRegiao would change.
void TForm_CidadesAtendidas::LocalizaCidade(const QString &texto)
{
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    if (a->active() && !texto.trimmed().isEmpty())
        a->locate(QStringLiteral("Cidade"), texto.trimmed(), data::LocateOption::CaseInsensitive | data::LocateOption::PartialKey);
}

// Sends what waits in memory. True means that nothing is left to send, either because there were
// no changes or because all were accepted; a RemoteError is shown and gives false.
bool TForm_CidadesAtendidas::Gravar()
{
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    try {
        // Ends an edit still open in the grid first, so that it is counted and sent with the
        // others.
        a->checkBrowseMode();
        return a->changeCount() == 0 || a->applyUpdates(0) == 0;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
}

void TForm_CidadesAtendidas::Fechar()
{
    ClientDataSet *a = ClientDataSet_CidadeAtendida;
    // Counts only changes that were posted, so the question concerns rows already accepted in
    // memory.
    if (a->active() && a->changeCount() > 0) {
        if (ui::askYesNo(QStringLiteral("Existe dados que não foram gravados! Deseja Gravar Agora")))
            Gravar();
        return;   // the next "Fechar" closes
    }
    close();
}

bool TForm_CidadesAtendidas::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a branch list acts as choosing it; a list's own popup or a message over the
    // window is not leaving it.
    if (event->type() == QEvent::FocusOut) {
        // The cast is valid because the event type was tested just above.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) {
            // The branch list starts a search only while it is the chosen kind of search.
            if (watched == ComboBox_FilialConsulta && ComboBox_TipoConsulta->currentIndex() == 1)
                Pesquisar();
            else if (watched == ComboBox_Filial && !filialEscolhida(ComboBox_Filial).trimmed().isEmpty())
                CarregaFilial(filialEscolhida(ComboBox_Filial));
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true ends the key here, so the grid does not act on it as well. The focus
        // events above are not ended this way, because the lists still need them for their own
        // painting and state.
        if (watched == DBGrid_Atendidas && key == Qt::Key_Delete) {
            ExcluiCidade();
            return true;
        }
        if (watched == DBGrid_Regioes && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            AtribuiRegiao();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Prints the result of the last search on the first tab, not the rows of the branch being edited.
// Returns the number of pages, or 0 when there is nothing to print or setup gives false.
int TForm_CidadesAtendidas::Imprimir()
{
    ClientDataSet *c = ClientDataSet_Consulta;
    if (!c->active() || c->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Registro para ser Impresso..."));
        return 0;
    }
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.port = QStringLiteral("LPT1");
    s.lines = 66;
    s.columns = 80;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S17cpp;
    s.useSpooler = true;
    s.preview.enabled = true;
    print::TextJob job(s);
    // Setup comes before open, so on false the job is left without having printed a line.
    if (!job.setup())
        return 0;
    job.open();
    const int paginas = ListagemCidadesAtendidas(job, c->data(), shell::Config().RazaoSocial);
    job.close();
    return paginas;
}

} // namespace cv::registers
