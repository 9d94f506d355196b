/*
 * Builds the three client list screens and draws their pages. Each screen turns its combos and
 * edits into SQL text plus bound parameters, opens ClientDataSet_Clientes with them, copies the
 * rows into ClienteDaLista values with linhasDe and hands these to one of the two page functions,
 * which draw through Folha. The screens for all clients and for one seller query inside
 * MontaRelatorio, while the new clients screen queries in Pesquisar and MontaRelatorio prints the
 * rows it left. Branch and state entries begin with their code, and the queries cut that code back
 * out of the chosen text, so entry format and cut must change together.
 */
#include "sales/commissions/ListasDeClientes.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/FieldExit.h"
#include "registers/Comum.h"
#include "sales/commissions/Consultas.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace cv::sales {

namespace {

namespace sql = consultas;
QString lc(const char *t) { return QString::fromUtf8(t); }

// First and last client lines of a page, both included: 70 - 6 + 1 = 65 clients. At 4 mm a line
// they run from 24 mm to 280 mm, inside the 297 mm of an A4 sheet.
constexpr int kPrimeiraDaLista = 6, kUltimaDaLista = 70;

// The page's lines and its drawing state: Courier New 10 at 1 mm columns and 4 mm lines.
struct Folha {
    // Declared before canvas, which is built on it, so that destruction takes the canvas first.
    print::PageDocument doc;
    std::unique_ptr<print::Canvas> canvas;
    shell::TImpressao imp;
    int linha = kPrimeiraDaLista;

    // The margins are zero, and the columns and lines used below already leave their own space at
    // the edges.
    explicit Folha(const QString &titulo)
    {
        doc.setup = print::PageSetup::a4();
        doc.setup.marginsMm = {0, 0, 0, 0};
        doc.setup.title = titulo;
        canvas = std::make_unique<print::Canvas>(doc);
        imp.DefineSistema(canvas.get());
    }
    // Sets Arial 15 in navy for the title, then goes back to black Courier New 10. The heading and
    // client lines set no font themselves and depend on this, so a page calls titulo before
    // cabecalho.
    void titulo(const QString &texto, double x)
    {
        imp.DefineFonte(lc("Arial"));
        imp.DefineTamanhoDaFonte(15);
        imp.DefineCorDaFonte(QColor(0, 0, 128));   // navy
        imp.ImprimeNegrito(texto, 2, x);
        imp.DefineCorDaFonte(Qt::black);
        imp.DefineFonte(lc("Courier New"));
        imp.DefineTamanhoDaFonte(10);
    }
    void cabecalho(const QString &colunas)
    {
        imp.LinhaHorizontal(false, 12, 3, 201);
        imp.ImprimeNegrito(colunas, 4, 1);
        imp.LinhaHorizontal(false, 18, 3, 201);
        linha = kPrimeiraDaLista;
    }
    // Prints one client and moves to the next line without testing for the end of the page; the
    // callers compare linha with kUltimaDaLista first. The third column is passed in because one
    // report puts the state registration there and the other the commission rate.
    void cliente(const ClienteDaLista &c, const QString &terceira, double xTerceira)
    {
        imp.Imprime(c.filial, linha, 3);
        // Padding on the left lines up the ends of the numbers in the fixed-pitch font: 18
        // characters get two spaces in front. Longer text is not cut.
        imp.Imprime(c.cnpj.trimmed().rightJustified(20, u' '), linha, 18);
        imp.Imprime(terceira, linha, xTerceira);
        // The cuts keep a column out of the next one. A Courier New 10 character is about 2.12 mm
        // wide, so 30 of them from 92 end near 155.5, before the city at 160, and 15 from 160 end
        // near 192, before the state at 197.
        imp.Imprime(c.razaoSocial.trimmed().left(30), linha, 92);
        imp.Imprime(c.cidade.trimmed().left(15), linha, 160);
        imp.Imprime(c.uf, linha, 197);
        ++linha;
    }
    // Ends the drawing and gives the document away, so the Folha can't be used afterwards. The
    // order matters: imp lets go of the canvas, the canvas is destroyed, and only then is the
    // document it was built on moved out.
    print::PageDocument fim()
    {
        imp.DefineSistema(nullptr);
        canvas.reset();
        // doc is a member, so without std::move the return would copy it.
        return std::move(doc);
    }
};

// Gives the trimmed text of a field on the current row, or an empty string when the query has no
// such column. This lets linhasDe serve queries that select different columns.
QString texto(const data::ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asString().trimmed() : QString();
}

// Copies all rows of an open data set into plain values, so the page functions need no data set.
// It moves the cursor and leaves it on the first row.
QList<ClienteDaLista> linhasDe(data::ClientDataSet *ds)
{
    QList<ClienteDaLista> r;
    for (ds->first(); !ds->eof(); ds->next()) {
        const data::Field *f = ds->findField(lc("Comissao"));
        // The values are positional and must follow the order of the members in ClienteDaLista. A
        // query without a Comissao column gives 0, and the seller's name stays empty for the
        // seller report to fill in.
        ClienteDaLista c{texto(ds, "Filial"),      texto(ds, "Vendedor"), texto(ds, "Cnpj"), texto(ds, "Inscricao"),
                         texto(ds, "RazaoSocial"), texto(ds, "Cidade"),   texto(ds, "Uf"),   f ? f->value().toDouble() : 0.0,
                         QString()};
        r << c;
    }
    ds->first();
    return r;
}

// Creates the three filter combos and has aoMudar called on each later change of choice. The order
// of the items matters, because filtrosDaConsulta decides by index.
FiltrosDaLista poeFiltros(QFormLayout *f, QWidget *tela, std::function<void()> aoMudar)
{
    FiltrosDaLista r;
    const auto lista = [&](const char *nome, const char *rotulo, const QStringList &itens) {
        auto *c = new QComboBox(tela);
        c->setObjectName(QLatin1String(nome));
        // Filled before the connect below: the first item added moves the index from -1 to 0,
        // which would already call aoMudar, and the screens create the total label it writes to
        // only after this function returns.
        c->addItems(itens);
        f->addRow(lc(rotulo), c);
        QObject::connect(c, &QComboBox::currentIndexChanged, tela, aoMudar);
        return c;
    };
    r.ativos = lista("ComboBox_Ativos", "Ativos/Inativos", {lc("TODOS"), lc("ATIVOS"), lc("INATIVOS")});
    r.frete = lista("ComboBox_CifFob", "CIF/FOB", {lc("AMBOS"), lc("CIF"), lc("FOB")});
    r.ordem = lista("ComboBox_Ordem", "Ordenado por", {lc("RAZAO SOCIAL"), lc("CNPJ")});
    return r;
}

// The active, freight and order parts after the criterion.
void filtrosDaConsulta(const FiltrosDaLista &f, QString &q, data::Params &p)
{
    if (f.ativos->currentIndex() > 0) {
        q += lc(" and Ativo=:Ativo");
        p << data::Param{lc("Ativo"), f.ativos->currentIndex() == 1 ? lc("SIM") : lc("NAO")};
    }
    if (f.frete->currentIndex() > 0) {
        q += lc(" and CifFob=:CifFob");
        // The caption itself is the value compared with the column, so renaming the "CIF" or "FOB"
        // item would change the query.
        p << data::Param{lc("CifFob"), f.frete->currentText()};
    }
    // The order clause closes the statement, so no condition can be added after this function.
    // Both choices sort by branch first.
    q += f.ordem->currentIndex() == 0 ? lc(" Order By Filial, RazaoSocial") : lc(" Order By Filial, Cnpj");
}

QLabel *poeTotal(QFormLayout *f, QWidget *tela)
{
    auto *l = new QLabel(lc("0"), tela);
    l->setObjectName(lc("Label_TotalDeRegistros"));
    f->addRow(lc("Total de Registros"), l);
    return l;
}

// The branches as "code sigla" but "FR" (and, when asked, those without a code), code order.
QStringList entradasDasFiliais(remote::ConnectionBroker *c, const QString &separador, bool semVazias)
{
    QStringList r;
    try {
        for (const data::Row &row : registers::consulta(c, lc(sql::FiliaisDasListas)).rows) {
            const QString filial = row.value(0).toString().trimmed();
            if (filial == u"FR" || (semVazias && filial.isEmpty()))
                continue;
            r << filial + separador + row.value(1).toString().trimmed();
        }
    } catch (const data::RemoteError &) {
        // the list stays as it is; the report asks the server again
    }
    return r;
}

} // namespace

// Draws the list for both the general and the new clients screen; novos only picks the heading
// text. The ativos, frete and ordem texts are printed as given and don't filter or sort the list.
print::PageDocument paginasDaListaDeClientes(const QList<ClienteDaLista> &clientes, const QString &ativos, const QString &frete,
                                             const QString &ordem, bool novos)
{
    Folha f(lc("Relatório de Clientes"));
    const QString colunas = novos ? lc(" Filial CNPJ               Inscrição        Razão Social                   Cidade            UF")
                                  : lc(" Filial CNPJ               Inscrição       Razão Social                    Cidade            UF");
    const auto topo = [&] {
        f.titulo(lc("Relatório de Clientes"), 75);
        f.imp.Imprime(lc("Ativos.: ") + ativos + lc(" - Tipo de Frete.: ") + frete + lc(" - Ordem de Saida.: ") + ordem, 3, 4);
        f.cabecalho(colunas);
    };
    // Called before the loop, so an empty list still gives one page with its title and heading.
    topo();
    for (int i = 0; i < clientes.size(); ++i) {
        // Tested before a client is printed, not after, so exactly 65 clients fill one page
        // without a blank one behind it. The 66th finds linha at 71 and opens the second page.
        if (f.linha > kUltimaDaLista) {
            f.imp.NovaPagina();
            topo();
        }
        f.cliente(clientes[i], clientes[i].inscricao.trimmed().rightJustified(15, u' '), 58);
    }
    return f.fim();
}

// Starts a page whenever the branch and seller pair changes, so the rows must come grouped by that
// pair; a seller whose rows were scattered would get several pages. The title uses nomeDoVendedor,
// which the caller has to fill in beforehand.
print::PageDocument paginasDosClientesPorVendedor(const QList<ClienteDaLista> &clientes)
{
    Folha f(lc(" Relatório de Clientes por Vendedor"));
    const auto topo = [&](const ClienteDaLista &c) {
        f.titulo(lc("Relatório de Clientes do Vendedor"), 45);
        f.titulo(c.nomeDoVendedor, 135);
        f.cabecalho(lc(" Filial CNPJ               Comissão        Razão Social                    Cidade            UF"));
    };
    QString vendedor;
    for (int i = 0; i < clientes.size(); ++i) {
        const ClienteDaLista &c = clientes[i];
        // The branch is part of the key because the same seller code in two branches counts as two
        // sellers.
        const QString chave = c.filial + u'-' + c.vendedor;
        if (i == 0) {
            topo(c);
        } else if (chave != vendedor || f.linha > kUltimaDaLista) {
            // a new seller and a full page at once make one page
            f.imp.NovaPagina();
            topo(c);
        }
        vendedor = chave;
        // QString::number writes up to six significant digits without trailing zeros: 2.5 prints
        // as "2.5" and 3.0 as "3".
        f.cliente(c, QString::number(c.comissao), 73);
    }
    // With no clients the loop never opens a page heading, so the rules alone are drawn here, with
    // no column names.
    if (clientes.isEmpty())
        f.cabecalho(QString());
    return f.fim();
}

TForm_RelatorioDeClientes::TForm_RelatorioDeClientes(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(lc(sql::TelaRelatorioDeClientes), lc("Impressão de Relatório de Clientes"), parent),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca)), m_painel(new shell::PainelDePesquisa(this))
{
    ClientDataSet_Clientes = registers::novoDataSet(this, "ClientDataSet_Clientes", m_licenca, lc("DataSetProvider_Geral"));
    QFormLayout *f = criterios();
    ComboBox_EmitirPor = new QComboBox(this);
    ComboBox_EmitirPor->setObjectName(lc("ComboBox_EmitirPor"));
    // EmitirPorChange and MontaRelatorio both switch on the index of these items, so a new or
    // moved item has to be matched in both.
    ComboBox_EmitirPor->addItems({lc("FILIAL"), lc("ESTADO"), lc("ESTADO+CIDADE"), lc("INTERVALO DE CEP"), lc("TODOS")});
    f->addRow(lc("Emitir Relatório por:"), ComboBox_EmitirPor);
    // Adds a row holding one named widget and returns its layout to be filled. The name is how the
    // widget is found again further down.
    const auto painel = [&](const char *nome) {
        auto *w = new QWidget(this);
        w->setObjectName(QLatin1String(nome));
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        f->addRow(w);
        return h;
    };
    QHBoxLayout *h = painel("Panel_Filial");
    ComboBox_Filial = m_painel->criaFiliais("ComboBox_Filial");
    m_painel->regraDasFiliais(lc("TODAS"), false, false);
    h->addWidget(new QLabel(lc("Filial"), this));
    h->addWidget(ComboBox_Filial, 1);
    h = painel("Panel_Estado");
    ComboBox_Estado = new QComboBox(this);
    ComboBox_Estado->setObjectName(lc("ComboBox_Estado"));
    h->addWidget(new QLabel(lc("Estado"), this));
    h->addWidget(ComboBox_Estado, 1);
    h = painel("Panel_EstadoCidade");
    ComboBox_EstadoCidade = new QComboBox(this);
    ComboBox_EstadoCidade->setObjectName(lc("ComboBox_EstadoCidade"));
    Edit_Cidade = new QLineEdit(this);
    Edit_Cidade->setObjectName(lc("Edit_Cidade"));
    h->addWidget(new QLabel(lc("Estado Cidade"), this));
    h->addWidget(ComboBox_EstadoCidade);
    h->addWidget(Edit_Cidade, 1);
    h = painel("Panel_Cep");
    Edit_CepInicial = new QLineEdit(this);
    Edit_CepInicial->setObjectName(lc("Edit_CepInicial"));
    Edit_CepFinal = new QLineEdit(this);
    Edit_CepFinal->setObjectName(lc("Edit_CepFinal"));
    h->addWidget(new QLabel(lc("Cep Inicial e Cep Final"), this));
    h->addWidget(Edit_CepInicial);
    h->addWidget(Edit_CepFinal);
    // These names must equal the ones given to painel above. A mismatch would leave a null
    // pointer, which EmitirPorChange would then use.
    Panel_Filial = findChild<QWidget *>(lc("Panel_Filial"));
    Panel_Estado = findChild<QWidget *>(lc("Panel_Estado"));
    Panel_EstadoCidade = findChild<QWidget *>(lc("Panel_EstadoCidade"));
    Panel_Cep = findChild<QWidget *>(lc("Panel_Cep"));
    // Sets the total back to 0 when a choice changes, since the number shown belongs to the search
    // before it. The label is read when the lambda runs, so it may be created after the lambda
    // itself.
    const auto zera = [this] { Label_TotalDeRegistros->setText(lc("0")); };
    filtros = poeFiltros(f, this, zera);
    Label_TotalDeRegistros = poeTotal(f, this);
    connect(ComboBox_EmitirPor, &QComboBox::currentIndexChanged, this, [this] { EmitirPorChange(); });
    for (QComboBox *c : {ComboBox_Filial, ComboBox_Estado, ComboBox_EstadoCidade})
        connect(c, &QComboBox::currentIndexChanged, this, zera);
    // The items were added before the signal was connected, so this first call is what hides the
    // panels that don't belong to "FILIAL".
    EmitirPorChange();
    // the lists come once the window is up
    QTimer::singleShot(0, this, [this] { CarregaListas(); });
}

// Fills the branch and state combos once. Both the timer and MontaRelatorio call it, and the count
// test keeps the second call from doubling the states.
void TForm_RelatorioDeClientes::CarregaListas()
{
    if (ComboBox_Filial->count() > 0)
        return;
    m_painel->preencheFiliais(entradasDasFiliais(m_licenca, lc(" "), false));
    try {
        for (const data::Row &r : registers::consulta(m_licenca, lc(sql::EstadosDasListas)).rows) {
            // The first column leads the entry, and the queries compare Uf with its first two
            // characters.
            const QString e = r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed();
            ComboBox_Estado->addItem(e);
            ComboBox_EstadoCidade->addItem(e);
        }
    } catch (const data::RemoteError &) {
        // the state lists stay empty; the report with them finds nothing
    }
}

void TForm_RelatorioDeClientes::EmitirPorChange()
{
    const int i = ComboBox_EmitirPor->currentIndex();
    Panel_Filial->setVisible(i == 0);
    Panel_Estado->setVisible(i == 1);
    Panel_EstadoCidade->setVisible(i == 2);
    Panel_Cep->setVisible(i == 3);
    Label_TotalDeRegistros->setText(lc("0"));
}

// Builds the where clause from the chosen criterion, adds the shared filters, runs the query and
// draws the pages. It returns nullopt when the city is unknown, the search fails or nothing is
// found.
std::optional<print::PageDocument> TForm_RelatorioDeClientes::MontaRelatorio()
{
    CarregaListas();
    // Closed first, so that leaving early on an unknown city doesn't keep the rows of the previous
    // report.
    ClientDataSet_Clientes->close();
    QString q = lc(sql::ListaDeClientes);
    data::Params p;
    QStringList onde;
    switch (ComboBox_EmitirPor->currentIndex()) {
    case 0:
        if (ComboBox_Filial->currentIndex() <= 0) {
            onde << lc("Filial <> ''");
        } else {
            onde << lc("Filial=:P0");
            p << data::Param{lc("P0"), ComboBox_Filial->currentText().left(2)};
        }
        break;
    case 1:
        onde << lc("Uf=:P0");
        p << data::Param{lc("P0"), ComboBox_Estado->currentText().left(2)};
        break;
    case 2: {
        // The same two parameters serve the city check and then the client query, so P0 and P1
        // must mean state and city in both statements.
        const data::Params cidade{data::Param{lc("P0"), ComboBox_EstadoCidade->currentText().left(2)},
                                  data::Param{lc("P1"), Edit_Cidade->text().trimmed()}};
        if (registers::consulta(m_licenca, lc(sql::CidadeDaLista), cidade).rows.isEmpty()) {
            semResultado(lc(MsgCidadeNaoLocalizada));
            semResultado(lc(MsgNenhumClienteNasOpcoes));
            return std::nullopt;
        }
        onde << lc("(Uf=:P0 and Cidade=:P1)");
        p << cidade;
        break;
    }
    case 3:
        // Both ends are included, and an edit left blank is bound as an empty string rather than
        // dropped.
        onde << lc("Cep >= :CepInicial and Cep <= :CepFinal");
        p << data::Param{lc("CepInicial"), Edit_CepInicial->text().trimmed()} << data::Param{lc("CepFinal"), Edit_CepFinal->text().trimmed()};
        break;
    default:
        // "TODOS": every client, a blank branch included
        onde << lc("1=1");
        break;
    }
    q += lc(" where ") + onde.join(lc(" and "));
    filtrosDaConsulta(filtros, q, p);
    if (!abre(ClientDataSet_Clientes, q, p, lc("Aguarde! Pesquisando Base de Dados de Clientes")))
        return std::nullopt;
    // Set before the test for no rows, so an empty result shows 0 in the total.
    Label_TotalDeRegistros->setText(QString::number(ClientDataSet_Clientes->recordCount()));
    if (ClientDataSet_Clientes->isEmpty()) {
        semResultado(lc(MsgNenhumClienteNasOpcoes));
        return std::nullopt;
    }
    return paginasDaListaDeClientes(linhasDe(ClientDataSet_Clientes), filtros.ativos->currentText(), filtros.frete->currentText(),
                                    filtros.ordem->currentText(), false);
}

TForm_RelatorioDeClientesNovos::TForm_RelatorioDeClientesNovos(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(lc(sql::TelaRelatorioDeClientesNovos), lc("Impressão de Relatório de Clientes Novos"), parent),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca)), m_painel(new shell::PainelDePesquisa(this))
{
    ClientDataSet_Clientes = registers::novoDataSet(this, "ClientDataSet_Clientes", m_licenca, lc("DataSetProvider_Geral"));
    QFormLayout *f = criterios();
    DateEdit_Cadastro = m_painel->criaData("DateEdit_Cadastro");
    f->addRow(lc("Data de Cadastro"), DateEdit_Cadastro);
    ComboBox_Filial = m_painel->criaFiliais("ComboBox_Filial");
    m_painel->regraDasFiliais(lc("TODAS"), false, false);
    // Here the list is loaded in the constructor, and branches without a code are dropped from it:
    // Pesquisar already adds the clients with a blank branch to any branch chosen.
    m_painel->preencheFiliais(entradasDasFiliais(m_licenca, lc(" "), true));
    f->addRow(lc("Filial"), ComboBox_Filial);
    const auto zera = [this] { Label_TotalDeRegistros->setText(lc("0")); };
    filtros = poeFiltros(f, this, zera);
    BitBtn_Pesquisar = registers::novoBotao(this, "BitBtn_Pesquisar", lc("Pesquisar"));
    f->addRow(QString(), BitBtn_Pesquisar);
    Label_TotalDeRegistros = poeTotal(f, this);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
}

// Runs the search and leaves its rows in ClientDataSet_Clientes for MontaRelatorio. It returns
// true only when at least one client was found. The chosen date itself is included.
bool TForm_RelatorioDeClientesNovos::Pesquisar()
{
    QString q = lc(sql::ListaDeClientes);
    data::Params p{data::Param{lc("Cadastro"), DateEdit_Cadastro->date(), data::FieldType::Date}};
    if (ComboBox_Filial->currentIndex() <= 0) {
        q += lc(" where  Cadastro >=:Cadastro ");
    } else {
        // a client without a branch is new to every branch
        q += lc(" where ((Filial=:FilialEscolhida)  or (Filial=:FilialBranco)) and Cadastro >=:Cadastro ");
        // The two prepends put the parameters in the order their names appear in the text:
        // FilialEscolhida, FilialBranco, Cadastro. The filters then append theirs at the end of
        // both.
        p.prepend(data::Param{lc("FilialBranco"), QString()});
        p.prepend(data::Param{lc("FilialEscolhida"), ComboBox_Filial->currentText().left(2)});
    }
    filtrosDaConsulta(filtros, q, p);
    if (!abre(ClientDataSet_Clientes, q, p, lc("Aguarde! Pesquisando Base de Dados de Clientes")))
        return false;
    Label_TotalDeRegistros->setText(QString::number(ClientDataSet_Clientes->recordCount()));
    if (ClientDataSet_Clientes->isEmpty()) {
        semResultado(lc(MsgSemClientesNaData));
        return false;
    }
    return true;
}

std::optional<print::PageDocument> TForm_RelatorioDeClientesNovos::MontaRelatorio()
{
    // Nothing is queried here. A data set that was never opened and one whose search found no
    // clients both end in the same message.
    if (!ClientDataSet_Clientes->active() || ClientDataSet_Clientes->isEmpty()) {
        semResultado(lc(MsgSemClientesParaImprimir));
        return std::nullopt;
    }
    return paginasDaListaDeClientes(linhasDe(ClientDataSet_Clientes), filtros.ativos->currentText(), filtros.frete->currentText(),
                                    filtros.ordem->currentText(), true);
}

TForm_RelatorioDeClientesPorVendedor::TForm_RelatorioDeClientesPorVendedor(remote::ConnectionBroker *comercial, QWidget *parent)
    : TelaDeRelatorio(lc(sql::TelaRelatorioDeClientesPorVendedor), lc("Relatório de Clientes Por Vendedor"), parent),
      m_comercial(registers::conexao(comercial, registers::Servidor::Comercial)), m_painel(new shell::PainelDePesquisa(this))
{
    ClientDataSet_Clientes = registers::novoDataSet(this, "ClientDataSet_Clientes", m_comercial, lc("DataSetProvider_Geral"));
    QFormLayout *f = criterios();
    ComboBox_Filial = m_painel->criaFiliais("ComboBox_Filial");
    m_painel->regraDasFiliais(QString(), false, false);
    m_painel->preencheFiliais(entradasDasFiliais(m_comercial, lc("-"), false));
    f->addRow(lc("Filial"), ComboBox_Filial);
    ComboBox_Vendedor = new QComboBox(this);
    ComboBox_Vendedor->setObjectName(lc("ComboBox_Vendedor"));
    f->addRow(lc("Nome do Vendedor"), ComboBox_Vendedor);
    // The sellers are reloaded both when the field is left and when the user picks an entry. The
    // activated signal comes only from the user, so filling the branch combo in code loads no
    // sellers.
    ui::onFieldExit(ComboBox_Filial, [this] { CarregaVendedores(); });
    connect(ComboBox_Filial, &QComboBox::activated, this, [this] { CarregaVendedores(); });
}

void TForm_RelatorioDeClientesPorVendedor::CarregaVendedores()
{
    ComboBox_Vendedor->clear();
    ComboBox_Vendedor->addItem(lc("TODOS"));
    try {
        for (const data::Row &r :
             registers::consulta(m_comercial, lc(sql::VendedoresDaFilial), {data::Param{lc("P0"), ComboBox_Filial->currentText().left(2)}}).rows)
            ComboBox_Vendedor->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
    } catch (const data::RemoteError &) {
        // only "TODOS" to choose
    }
    ComboBox_Vendedor->setCurrentIndex(0);
}

std::optional<print::PageDocument> TForm_RelatorioDeClientesPorVendedor::MontaRelatorio()
{
    // The seller list is empty until the branch field is used, so a report asked for straight away
    // loads it here.
    if (ComboBox_Vendedor->count() == 0)
        CarregaVendedores();
    const bool todos = ComboBox_Vendedor->currentIndex() <= 0;
    data::Params p{data::Param{lc("P0"), ComboBox_Filial->currentText().left(2)}};
    // Seller entries read "code-name", and the first three characters are taken as the code:
    // "012-NAME" binds "012". P1 is added only for the query of a single seller.
    if (!todos)
        p << data::Param{lc("P1"), ComboBox_Vendedor->currentText().left(3)};
    if (!abre(ClientDataSet_Clientes, lc(todos ? sql::ClientesDaFilialPorVendedor : sql::ClientesDoVendedor), p,
              lc("Aguarde! Pesquisando Clientes")))
        return std::nullopt;
    if (ClientDataSet_Clientes->isEmpty()) {
        semResultado(lc(MsgNenhumClienteDoVendedor));
        return std::nullopt;
    }
    QList<ClienteDaLista> linhas = linhasDe(ClientDataSet_Clientes);
    // Seller names by branch and code, so each pair is asked of the server once: 200 clients of
    // three sellers cost three lookups.
    QHash<QString, QString> nomes;
    for (ClienteDaLista &c : linhas) {
        const QString chave = c.filial + u'-' + c.vendedor;
        // Tests for the key and not for a blank name, so a seller without a name row is stored as
        // an empty string and not asked for again.
        if (!nomes.contains(chave)) {
            const data::DataPacket n = registers::consulta(m_comercial, lc(sql::NomeDoVendedor),
                                                           {data::Param{lc("P0"), c.filial}, data::Param{lc("P1"), c.vendedor}});
            nomes.insert(chave, n.rows.isEmpty() ? QString() : n.rows.first().value(0).toString().trimmed());
        }
        c.nomeDoVendedor = nomes.value(chave);
    }
    return paginasDosClientesPorVendedor(linhas);
}

} // namespace cv::sales
