/*
 * Prints delivery and pickup protocols of a campaign, one per store, and runs the screen that
 * selects them. The screen loads campaigns with their brands, stores and materials as nested data
 * sets, and filters and orders the stores locally. Imprimir walks the chosen stores and calls
 * imprimeLoja for each one. That reads the store's data into a DadosDoProtocolo, wraps it in a
 * FonteDoProtocolo and prints it with the one shared layout, whose body draws the header, the
 * materials and the receipt. The server is told of the printing once, after the whole run went
 * well.
 */
#include "sales/campaigns/ProtocoloDeCampanha.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "registers/Comum.h"
#include "sales/Instalacao.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include "platform/remote/RemoteCall.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace cv::sales {

using namespace print::layout;
using data::Param;
namespace sql = consultas;

namespace {

// The list's name, used by the layout to ask for rows and by the data source to recognise the
// request.
constexpr auto Materiais = "Materiais";
constexpr int Grande = print::Bold | print::Expanded;
constexpr int Negrito = print::Bold;
// Exactly 80 characters, the width of the page. Its plus signs stand in columns 1, 41, 52, 69 and
// 80, where material() and the table heading place their bars; a change to one column has to be
// made in all three.
const QString kSeparador = QStringLiteral("+---------------------------------------+----------+----------------+----------+");
constexpr int PrimeiraLinhaDosMateriais = 25, UltimaLinhaDosMateriais = 69;

QList<LayoutItem> cabecalho()
{
    // The second contact line is printed only when the person printing is not the one who created
    // the campaign, so the same name does not appear twice.
    const Cond outroImpressor([](const LayoutContext &c) { return c.source.text(u8("Impressor")) != c.source.text(u8("Criador")); });
    // The text "(MEMO)" is not a note, so its line keeps only the label.
    const Cond semMemo([](const LayoutContext &c) { return c.source.text(u8("Observacao")) != QLatin1String("(MEMO)"); });
    return {
        cell(1, 1, first(18, fld(u8("Bandeira"))), Grande),
        cell(1, 39, lit(u8("|"))),
        cell(1, 40, fld(u8("Firma")), Grande),
        cell(2, 52, lit(u8("|"))),
        cell(2, 53, lit(u8("TEL VRK: ")) + first(13, fld(u8("FoneDaFilial"))), Negrito),
        cell(3, 7, lit(u8("PROTOCOLO DE ")) + fld(u8("Tipo")), Grande),
        cell(3, 33, lit(u8("+----------------------------"))),
        cell(4, 52, lit(u8("|"))),
        cell(5, 52, lit(u8("|"))),
        cell(4, 53, first(14, fld(u8("Criador"))) + lit(u8("-")) + fld(u8("CelularDoCriador")), Negrito),
        cell(5, 53, first(14, fld(u8("Impressor"))) + lit(u8("-")) + fld(u8("CelularDoImpressor")), Negrito).when(outroImpressor),
        cell(6, 1, lit(u8("---------------------------------------------------+----------------------------"))),
        cell(7, 1, lit(u8("CAMPANHA......: ")) + fld(u8("DescricaoDaCampanha"))),
        cell(7, 64, lit(u8("PEDIDO ")) + fld(u8("CodigoDaCampanha")), Negrito),
        cell(9, 1, lit(u8("LOJA..........: ")) + fld(u8("NumeroDaLoja")) + lit(u8("-")) + fld(u8("Fantasia")), Negrito),
        cell(9, 63, lit(u8("ROTEIRO ")) + first(6, fld(u8("NumeroDoRoteiro"))), Negrito),
        cell(11, 1, lit(u8("ENDERECO......: ")) + fld(u8("Endereco"))),
        cell(13, 1, lit(u8("COMPLEMENTO...: ")) + fld(u8("Complemento"))),
        cell(13, 55, lit(u8("TELEFONE..: ")) + first(13, fld(u8("Telefone")))).when(!blank(fld(u8("Telefone")))),
        cell(15, 1, lit(u8("BAIRRO........: ")) + fld(u8("Bairro"))),
        cell(17, 1, lit(u8("CIDADE/UF.....: ")) + fld(u8("Cidade")) + lit(u8("-")) + fld(u8("Uf"))),
        cell(17, 59, lit(u8("C.E.P.: ")) + fld(u8("Cep"))),
        cell(19, 1, lit(u8("MOTORISTA.....: _____________ CONFERENTE..: ____________ DATA/HORA.: ___________"))),
        cell(21, 1, lit(u8("OBSERVACAO....: "))),
        cell(21, 17, first(60, fld(u8("Observacao")))).when(semMemo),
        cell(22, 1, lit(kSeparador)),
        cell(23, 1, lit(u8("|MATERIAL                               |QUANTIDADE|    RECEBIDO?   |OBSERVACAO|"))),
        cell(24, 1, lit(kSeparador)),
    };
}

QList<LayoutItem> rodape()
{
    const Cond entrega = equals(fld(u8("Tipo")), u8("ENTREGA"));
    return {
        cell(71, 25, lit(u8("RECIBO DE ")) + fld(u8("Tipo")), Grande),
        cell(74, 1, lit(u8("EU, ____________________, CARGO ________________, FUNCIONARIO DA LOJA ")) + fld(u8("NumeroDaLoja"))),
        cell(76, 1, lit(u8("DECLARO TER RECEBIDO TODO O MATERIAL QUE CONSTA NO  PROTOCOLO DE ENTREGA  DO DIA"))).when(entrega),
        cell(76, 1, lit(u8("DECLARO TER RETIRADO TODO O MATERIAL QUE CONSTA NO  PROTOCOLO DE RETIRA   DO DIA"))).when(!entrega),
        cell(78, 1, lit(u8("____/____/_____ AS ____:____ HS         HORARIO DE SAIDA DA LOJA AS ____:____ HS"))),
        cell(80, 1, lit(u8("OBS.: __________________________________________________________________________"))),
        cell(82, 1, lit(u8("      ________________________                         _________________________"))),
        cell(84, 1, lit(u8("            ASSINATURA                                           CARIMBO"))),
        cell(85, 70, fld(u8("Ordem")) + lit(u8("/")) + fld(u8("TotalDeProtocolos"))),
    };
}

// Two lines per material from line 25 on the running line; after a material whose next line
// would pass line 69 the receipt closes the page and the header opens the next one, so a store
// of exactly 23 materials ends on a page of header and receipt alone.
QList<LayoutItem> material()
{
    // run() is the line the body has reached and run(1) the one after it, so the same items serve
    // every material. The description is cut at 39 characters to fill columns 2 to 40, up to the
    // bar in column 41.
    return {
        cell(run(), 1, lit(u8("|"))),
        cell(run(), 2, first(39, col(u8("DescricaoDoProduto"))), Negrito),
        cell(run(), 41, lit(u8("|"))),
        cell(run(), 45, col(u8("Quantidade")), Negrito),
        cell(run(), 52, lit(u8("|"))),
        cell(run(), 53, lit(u8("( ) SIM ( ) NAO"))),
        cell(run(), 69, lit(u8("|"))),
        cell(run(), 70, lit(u8("__________"))),
        cell(run(), 80, lit(u8("|"))),
        cell(run(1), 1, lit(kSeparador)),
    };
}

// Draws one store's whole protocol, moving to new pages as needed. Header and receipt use fixed
// lines; only the materials follow c.line, which this function alone advances here.
void corpo(LayoutContext &c)
{
    // Built once and reused for every store. That works because the items hold no store's data:
    // their fields and conditions read the context at the moment of drawing.
    static const QList<LayoutItem> topo = cabecalho(), fim = rodape(), linha = material();
    renderItems(topo, c);
    c.line = PrimeiraLinhaDosMateriais;
    const int n = c.source.rowCount(QLatin1String(Materiais));
    for (int r = 0; r < n; ++r) {
        // List and row tell col() which material to read. Both are reset right after the row, so
        // that the receipt and the next header are drawn outside any list.
        c.list = QLatin1String(Materiais);
        c.row = r;
        renderItems(linha, c);
        c.list.clear();
        c.row = -1;
        c.line += 2;
        if (c.line > UltimaLinhaDosMateriais) {
            renderItems(fim, c);
            c.job.newPage();
            renderItems(topo, c);
            c.line = PrimeiraLinhaDosMateriais;
        }
    }
    // Drawn after the loop in every case, so a store without materials still gets a page with
    // header and receipt.
    renderItems(fim, c);
}

// Reads one column of the first row as trimmed text. No row, or a column beyond the row's end,
// gives an empty text, so optional data needs no test at the call.
QString celula(const data::DataPacket &p, int coluna) { return p.rows.isEmpty() ? QString() : p.rows.first().value(coluna).toString().trimmed(); }

} // namespace

// Built on first use and kept for the life of the program, so the returned reference stays valid
// for later prints.
const TextLayout &layoutDoProtocolo()
{
    // The page is 88 lines at eight to the inch, which is 11 inches, by 80 columns at ten to the
    // inch, which is 8 inches. The fixed positions in the header and receipt count on this size.
    static const TextLayout layout{
        {.lines = 88, .columns = 80, .lpi = print::LinesPerInch::Oito, .pitch = print::Pitch::S10cpp, .printer = print::PrinterModel::Epson,
         .alwaysPreview = false, .title = lit(u8("PROTODOLO NR: ")) + fld(u8("CodigoDaCampanha"))},
        {custom(u8("protocolo"), corpo)}};
    return layout;
}

// Finds a layout field by its name. The table holds pointers into m_d, so no text is copied until
// the one asked for is returned. A name it does not know gives an empty text and no error, so a
// misspelled field in the layout simply prints nothing.
QString FonteDoProtocolo::text(const QString &f) const
{
    const DadosDoProtocolo &d = m_d;
    const QHash<QString, const QString *> campos{
        {u8("Tipo"), &d.tipo},
        {u8("Firma"), &d.firma},
        {u8("FoneDaFilial"), &d.foneDaFilial},
        {u8("Bandeira"), &d.bandeira},
        {u8("CodigoDaCampanha"), &d.campanha},
        {u8("DescricaoDaCampanha"), &d.descricaoDaCampanha},
        {u8("Criador"), &d.criador},
        {u8("CelularDoCriador"), &d.celularDoCriador},
        {u8("Impressor"), &d.impressor},
        {u8("CelularDoImpressor"), &d.celularDoImpressor},
        {u8("Observacao"), &d.observacao},
        {u8("NumeroDaLoja"), &d.numeroDaLoja},
        {u8("Fantasia"), &d.fantasia},
        {u8("NumeroDoRoteiro"), &d.roteiro},
        {u8("Endereco"), &d.endereco},
        {u8("Complemento"), &d.complemento},
        {u8("Telefone"), &d.telefone},
        {u8("Bairro"), &d.bairro},
        {u8("Cidade"), &d.cidade},
        {u8("Uf"), &d.uf},
        {u8("Cep"), &d.cep},
        {u8("Ordem"), &d.ordem},
    };
    // The one field kept as a number, so it is handled apart from the table. It is padded to five
    // digits, 12 becoming 00012, and stands after the slash on the receipt's last line.
    if (f == QLatin1String("TotalDeProtocolos"))
        return QStringLiteral("%1").arg(d.totalDeProtocolos, 5, 10, QLatin1Char('0'));
    const QString *v = campos.value(f);
    return v ? *v : QString();
}

// Only the total has a numeric form; every other name gives 0.
double FonteDoProtocolo::number(const QString &f) const { return f == QLatin1String("TotalDeProtocolos") ? m_d.totalDeProtocolos : 0; }
// Empty text counts as null, and so does an unknown name.
bool FonteDoProtocolo::isNull(const QString &f) const { return text(f).isEmpty(); }
// Any list other than the materials has no rows.
int FonteDoProtocolo::rowCount(const QString &list) const { return list == QLatin1String(Materiais) ? int(m_d.materiais.size()) : 0; }

// A wrong list, a row outside the list or an unknown column all give an empty text, so the layout
// can ask without checking first.
QString FonteDoProtocolo::rowText(const QString &list, int row, const QString &field) const
{
    if (list != QLatin1String(Materiais) || row < 0 || row >= m_d.materiais.size())
        return {};
    const DadosDoProtocolo::Material &m = m_d.materiais.at(row);
    // the quantity as the number's plain text, without a mask
    return field == QLatin1String("Quantidade") ? text::floatToStr(m.quantidade) : field == QLatin1String("DescricaoDoProduto") ? m.descricao : QString();
}

// The same limits as rowText, with 0 in place of the empty text. Only the quantity is a number.
double FonteDoProtocolo::rowNumber(const QString &list, int row, const QString &field) const
{
    return list == QLatin1String(Materiais) && field == QLatin1String("Quantidade") && row >= 0 && row < m_d.materiais.size()
               ? m_d.materiais.at(row).quantidade
               : 0;
}

// The layout's conditions are functions and field comparisons, none of them a named predicate. A
// request for one is therefore a mistake in the layout and stops the print with an error.
bool FonteDoProtocolo::predicate(const QString &name) const { throw LayoutError(("predicado desconhecido: " + name).toStdString()); }
// No list of values is offered under any name.
QStringList FonteDoProtocolo::lookup(const QString &) const { return {}; }

// Gathers all that one store's protocol prints. It returns false, with d untouched, when the store
// is not found in this campaign and brand. Remote errors raised by its queries are not caught
// here; they travel up through the printing call to Imprimir, which shows them.
bool leDadosDoProtocolo(remote::ConnectionBroker *comercial, const QString &filial, const QString &campanha, const QString &bandeira,
                        const QString &tipo, const QString &cnpjDestinatario, int totalDeProtocolos, DadosDoProtocolo &d)
{
    // Has no Qt owner; the unique_ptr frees it on every way out, exceptions included.
    std::unique_ptr<data::ClientDataSet> loja(
        registers::novoDataSet(nullptr, "ClientDataSet_CampDestinoImp", comercial, QLatin1String(sql::ProviderCampDestinoImp)));
    // The materials are nested in the store's data set and are attached before it opens. They hang
    // from it, so they are read before this function returns and never kept.
    data::ClientDataSet *materiais = data::conjuntoAninhado(loja.get(), "ClientDataSet_CampanhaProdImp", sql::NivelDosProdutosImp);
    loja->setCommandText(QLatin1String(sql::LojaDoProtocolo));
    loja->params() = {Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), campanha}, Param{u8("CodigoDaBandeira"), bandeira},
                      Param{u8("CnpjDestinatario"), cnpjDestinatario}};
    loja->open();
    if (loja->isEmpty())
        return false;
    const auto campo = [&](const char *nome) { return textoDoCampo(loja.get(), nome); };
    // Used on the campaign's description, the address parts and the materials' descriptions, which
    // are printed without accents. The other texts keep theirs.
    const auto semAcento = [](const QString &t) { return shell::RemoveAcentos(t.trimmed()); };
    const data::Params daCampanha{Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), campanha}};
    const data::DataPacket pessoas = registers::consulta(comercial, QLatin1String(sql::PessoasDaCampanha), daCampanha);
    // the user printing now, whom the server records once the protocols went out
    const data::DataPacket impressor =
        registers::consulta(comercial, QLatin1String(sql::UsuarioQueImprime), {Param{u8("Login"), shell::Config().Login.trimmed()}});
    const data::Params daLoja{Param{u8("Cnpj"), cnpjDestinatario}};
    // Drops whatever the caller's structure held, its materials included; otherwise the loop at
    // the end would append to an older list.
    d = {};
    d.tipo = tipo;
    d.firma = instalacao::firmaDoProtocoloDeCampanha(shell::Config().Filial);
    d.foneDaFilial = shell::Config().Fone.trimmed();
    d.bandeira = campo("Descricao");
    d.campanha = campanha;
    d.descricaoDaCampanha = semAcento(campo("DescricaoDaCampanha"));
    d.criador = celula(pessoas, 0);
    d.celularDoCriador = celula(pessoas, 1);
    d.observacao = celula(pessoas, 2);
    d.impressor = celula(impressor, 0);
    d.celularDoImpressor = celula(impressor, 1);
    d.numeroDaLoja = campo("NumeroDaLoja");
    d.fantasia = campo("Fantasia");
    d.roteiro = campo("NumeroDoRoteiro");
    // Type, street and number make one line: RUA, DAS FLORES and 120 give RUA DAS FLORES 120. The
    // outer trim removes the blank left by a missing type or number.
    d.endereco = semAcento(campo("TipoDeEndereco") + u' ' + campo("Endereco") + u' ' + campo("Numero"));
    d.complemento = semAcento(celula(registers::consulta(comercial, QLatin1String(sql::ComplementoDaLoja), daLoja), 0));
    // The store's key with one more parameter, which limits the answer to the commercial
    // telephone. Without one the text is empty and the layout leaves out the whole telephone cell,
    // label included.
    d.telefone = celula(registers::consulta(comercial, QLatin1String(sql::TelefoneDaLoja),
                                            daLoja + data::Params{Param{u8("TipoDeContato"), u8("TELEFONE COMERCIAL")}}),
                        0);
    d.bairro = semAcento(campo("Bairro"));
    d.cidade = semAcento(campo("Cidade"));
    d.uf = campo("Uf");
    d.cep = campo("Cep");
    d.ordem = campo("Ordem");
    d.totalDeProtocolos = totalDeProtocolos;
    // An inactive nested set means no materials to read. The order of the rows here is the order
    // on paper, and quantities stay numbers until FonteDoProtocolo turns them into text.
    if (materiais->active())
        for (materiais->first(); !materiais->eof(); materiais->next())
            d.materiais.append({semAcento(textoDoCampo(materiais, "DescricaoDoProduto")), materiais->fieldByName(u8("Quantidade"))->asFloat()});
    return true;
}

// Returns false both when the store is not found and when the print reports failure, so the caller
// cannot tell the two apart from the result alone.
bool ImprimeProtocoloDeCampanha(remote::ConnectionBroker *comercial, const QString &Filial, const QString &CodigoDaCampanha,
                                const QString &CodigoDaBandeira, const QString &Tipo, const QString &CnpjDestinatario, int totalDeProtocolos)
{
    DadosDoProtocolo dados;
    if (!leDadosDoProtocolo(comercial, Filial, CodigoDaCampanha, CodigoDaBandeira, Tipo, CnpjDestinatario, totalDeProtocolos, dados))
        return false;
    // The data moves into the source instead of being copied; dados must not be read after this.
    return printLayout(layoutDoProtocolo(), FonteDoProtocolo(std::move(dados)), false);
}

// ---- Impressão de Protocolo de Entrega

namespace {

const QString kSoNumerosProtocolo = QString::fromUtf8("Utilize apenas números para este Campo!");

// Width and length are optional: 0 leaves the width free and Qt's own length limit in place.
QLineEdit *editDaTela(QWidget *pai, const char *nome, int largura = 0, int tamanho = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (largura > 0)
        e->setMaximumWidth(largura);
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

// Starts at today, so an untouched period covers the current day alone.
QDateEdit *dataDaTela(QWidget *pai, const char *nome)
{
    auto *d = new ui::DateEdit(QDate::currentDate(), pai);
    d->setObjectName(QLatin1String(nome));
    return d;
}

// Makes a text literal for a data set filter. Quotes inside are doubled, so D'AVILA becomes
// 'D''AVILA' and cannot end the literal early.
QString entreAspas(const QString &t) { return u'\'' + QString(t).replace(u'\'', QLatin1String("''")) + u'\''; }

} // namespace

// Builds four levels, each nested in the one before: campaigns, brands, stores and products. Only
// the campaigns have a provider and a statement; the lower levels come with them. Each call needs
// the set made just above it, so the order is fixed.
ListasDoProtocolo listasDoProtocolo(QObject *dono, remote::ConnectionBroker *comercial)
{
    ListasDoProtocolo l;
    l.campanhas = registers::novoDataSet(dono, "ClientDataSet_CampanhaVRK", comercial, QLatin1String(sql::ProviderCampanhaVRK),
                                         QLatin1String(sql::CampanhaAgrupadaNenhuma));
    l.bandeiras = data::conjuntoAninhado(l.campanhas, "ClientDataSet_CampanhaBandeira", sql::NivelDasBandeiras);
    l.lojas = data::conjuntoAninhado(l.bandeiras, "ClientDataSet_CampanhaDestino", sql::NivelDasLojas);
    l.produtos = data::conjuntoAninhado(l.lojas, "ClientDataSet_CampanhaProdutos", sql::NivelDosProdutos);
    return l;
}

// Sets the three pointers it receives by reference. The campaigns' grid is left to the caller, and
// sorting by title is added here for stores and products only.
void gradesDoProtocolo(QWidget *pai, const ListasDoProtocolo &l, QTableView *&bandeiras, QTableView *&lojas, QTableView *&produtos)
{
    bandeiras = registers::novaGrade(pai, "DBGrid_Bandeiras", l.bandeiras,
                                     {{u8("CodigoDaBandeira"), u8("Código"), 70, {}}, {u8("Descricao"), u8("Bandeira"), 300, {}}});
    lojas = registers::novaGrade(pai, "DBGrid_Lojas", l.lojas,
                                 {{u8("NumeroDaLoja"), u8("Número da Loja"), 110, {}},
                                  {u8("Fantasia"), u8("Lojas (Destino)"), 280, {}},
                                  {u8("Ordem"), u8("Ordem"), 70, {}},
                                  {u8("NumeroDoRoteiro"), u8("Roteiro"), 120, {}}});
    produtos = registers::novaGrade(pai, "DBGrid_Produtos", l.produtos,
                                    {{u8("CodigoDoProduto"), u8("Código"), 70, {}},
                                     {u8("DescricaoDoProduto"), u8("Material"), 320, {}},
                                     {u8("Quantidade"), u8("Quantidade"), 100, u8("0.000")}});
    registers::ordenaPeloTitulo(lojas);
    registers::ordenaPeloTitulo(produtos);
}

TForm_ImpressaoDeProtocolo::TForm_ImpressaoDeProtocolo(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(shell::brokerDaTela(comercial, u8("Comercial")))
{
    setObjectName(u8("Form_ImpressaoDeProtocolo"));
    setWindowTitle(u8("Impressão de Protocolo de Entrega"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The sets come first: the toolbar, the grids and the callbacks below all reach them through
    // these members.
    const ListasDoProtocolo listas = listasDoProtocolo(this, m_comercial);
    ClientDataSet_CampanhaVRK = listas.campanhas;
    ClientDataSet_CampanhaBandeira = listas.bandeiras;
    ClientDataSet_CampanhaDestino = listas.lojas;
    ClientDataSet_CampanhaProdutos = listas.produtos;
    // Imprimir prints each store through this member and not by a direct call, so the way a store
    // is printed can be replaced without touching the selection. Its result must be true for a
    // printed store, as Imprimir counts on it.
    imprimeLoja = [this](const QString &f, const QString &c, const QString &b, const QString &t, const QString &l, int total) {
        return ImprimeProtocoloDeCampanha(m_comercial, f, c, b, t, l, total);
    };

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_Imprimir = botaoDaBarra(barra, "ToolButton_Imprimir", "Imprime Protocolo de Entrega", [this] { Imprimir(); });
    ComboBox_TipoDeImpressao = new QComboBox(barra);
    ComboBox_TipoDeImpressao->setObjectName(u8("ComboBox_TipoDeImpressao"));
    ComboBox_TipoDeImpressao->setToolTip(u8("Tipo de Impressão"));
    // Imprimir chooses by the index, so these entries must stay in the order of the constants it
    // compares with.
    ComboBox_TipoDeImpressao->addItems({u8("Imprime a Campanha Inteira"), u8("Imprime somente uma Bandeira"), u8("Imprime apenas um Destinatário")});
    ComboBox_TipoDeImpressao->setCurrentIndex(UmDestinatario);
    barra->addWidget(ComboBox_TipoDeImpressao);
    ToolButton_Configurar = botaoDaBarra(barra, "ToolButton_Configurar", "Configurar", [this] { shell::ConfiguraImpressora(this); });
    botaoDaBarra(barra, "ToolButton_Anterior", "Anterior", [this] { if (ClientDataSet_CampanhaVRK->active()) ClientDataSet_CampanhaVRK->prior(); });
    botaoDaBarra(barra, "ToolButton_Proximo", "Próximo", [this] { if (ClientDataSet_CampanhaVRK->active()) ClientDataSet_CampanhaVRK->next(); });
    v->addWidget(barra);

    // the search: its kind, then the kind's fields
    auto *pesquisa = new QHBoxLayout;
    ComboBox_ConsultarPor = new QComboBox(this);
    ComboBox_ConsultarPor->setObjectName(u8("ComboBox_ConsultarPor"));
    // The index is used twice, to choose the page of Paineis and to choose the statement in
    // Consultar. Entries, pages and constants must keep the same order.
    ComboBox_ConsultarPor->addItems({u8("Período de Emissão"), u8("Cliente"), u8("Descrição da Campanha"), u8("Campanha")});
    pesquisa->addWidget(new QLabel(u8("Consultar por"), this));
    pesquisa->addWidget(ComboBox_ConsultarPor);
    Paineis = new QStackedWidget(this);
    // Makes one page of the search and adds it at the next index. The fields are created
    // beforehand with the screen as parent, so that their members are set, and move to the page
    // here. A field with an empty label gets none.
    const auto painel = [this](std::initializer_list<std::pair<const char *, QWidget *>> campos) {
        auto *w = new QWidget(Paineis);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (const auto &[rotulo, campo] : campos) {
            if (*rotulo)
                h->addWidget(new QLabel(u8(rotulo), w));
            campo->setParent(w);
            h->addWidget(campo);
        }
        h->addStretch(1);
        Paineis->addWidget(w);
    };
    DateTimePicker_Inicio = dataDaTela(this, "DateTimePicker_Inicio");
    DateTimePicker_Fim = dataDaTela(this, "DateTimePicker_Fim");
    Edit_Cliente = editDaTela(this, "Edit_Cliente", 260);
    DateTimePicker_InicioCliente = dataDaTela(this, "DateTimePicker_InicioCliente");
    DateTimePicker_FimCliente = dataDaTela(this, "DateTimePicker_FimCliente");
    Edit_Descricao = editDaTela(this, "Edit_Descricao", 260, 50);
    Edit_CodigoDaCampanha = editDaTela(this, "Edit_CodigoDaCampanha", 120, 10);
    // The pages are added in the order of the entries in ComboBox_ConsultarPor.
    painel({{"De", DateTimePicker_Inicio}, {"Até", DateTimePicker_Fim}});
    painel({{"Cliente", Edit_Cliente}, {"De", DateTimePicker_InicioCliente}, {"Até", DateTimePicker_FimCliente}});
    painel({{"Descrição", Edit_Descricao}});
    painel({{"Número", Edit_CodigoDaCampanha}});
    pesquisa->addWidget(Paineis, 1);
    Button_Consultar = new QPushButton(u8("Consultar"), this);
    Button_Consultar->setObjectName(u8("Button_Consultar"));
    pesquisa->addWidget(Button_Consultar);
    v->addLayout(pesquisa);

    // the stores printed: the typing-order range or a route, their order and the protocol's kind
    auto *filtro = new QHBoxLayout;
    RadioButton_Recibo = new QRadioButton(u8("Recibo"), this);
    RadioButton_Recibo->setObjectName(u8("RadioButton_Recibo"));
    RadioButton_Roteiro = new QRadioButton(u8("Roteiro"), this);
    RadioButton_Roteiro->setObjectName(u8("RadioButton_Roteiro"));
    // All four radio buttons of this row have the same parent, and Qt would let only one of them
    // be on at a time. The two groups keep the store filter and the protocol's kind independent.
    auto *grupoFiltro = new QButtonGroup(this);
    grupoFiltro->addButton(RadioButton_Recibo);
    grupoFiltro->addButton(RadioButton_Roteiro);
    Edit_ReciboInicial = editDaTela(this, "Edit_ReciboInicial", 70, 5);
    Edit_ReciboFinal = editDaTela(this, "Edit_ReciboFinal", 70, 5);
    Edit_Roteiro = editDaTela(this, "Edit_Roteiro", 120, 20);
    filtro->addWidget(RadioButton_Recibo);
    filtro->addWidget(Edit_ReciboInicial);
    filtro->addWidget(new QLabel(u8("a"), this));
    filtro->addWidget(Edit_ReciboFinal);
    filtro->addSpacing(16);
    filtro->addWidget(RadioButton_Roteiro);
    filtro->addWidget(Edit_Roteiro);
    filtro->addSpacing(16);
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(u8("ComboBox_Ordem"));
    // The order is that of the field names in aplicaFiltroEOrdem, which goes by the index.
    ComboBox_Ordem->addItems({u8("Digitação"), u8("Nome Loja"), u8("Numero Loja"), u8("Roteiro")});
    filtro->addWidget(new QLabel(u8("Ordem Impressão"), this));
    filtro->addWidget(ComboBox_Ordem);
    filtro->addSpacing(16);
    RadioButton_Entrega = new QRadioButton(u8("Protocolo de Entrega"), this);
    RadioButton_Entrega->setObjectName(u8("RadioButton_Entrega"));
    RadioButton_Retira = new QRadioButton(u8("Protocolo de Retira"), this);
    RadioButton_Retira->setObjectName(u8("RadioButton_Retira"));
    auto *grupoTipo = new QButtonGroup(this);
    grupoTipo->addButton(RadioButton_Entrega);
    grupoTipo->addButton(RadioButton_Retira);
    RadioButton_Entrega->setChecked(true);
    filtro->addWidget(RadioButton_Entrega);
    filtro->addWidget(RadioButton_Retira);
    filtro->addStretch(1);
    v->addLayout(filtro);

    auto *divisor = new QSplitter(Qt::Vertical, this);
    // Created before the other three so that it takes the top place in the splitter.
    DBGrid_Campanhas = registers::novaGrade(divisor, "DBGrid_Campanhas", ClientDataSet_CampanhaVRK,
                                            {{u8("CodigoDaCampanha"), u8("Campanha"), 100, {}},
                                             {u8("DescricaoDaCampanha"), u8("Descrição"), 280, {}},
                                             {u8("DataDeEmissao"), u8("Emissão"), 90, u8("dd/mm/yyyy")},
                                             {u8("RazaoSocial"), u8("Cliente"), 260, {}}});
    gradesDoProtocolo(divisor, listas, DBGrid_Bandeiras, DBGrid_Lojas, DBGrid_Produtos);
    registers::ordenaPeloTitulo(DBGrid_Campanhas);
    registers::ordenaPeloTitulo(DBGrid_Bandeiras);
    v->addWidget(divisor, 1);
    auto *total = new QHBoxLayout;
    Label_TotalGeral = new QLabel(this);
    Label_TotalGeral->setObjectName(u8("Label_TotalGeral"));
    total->addStretch(1);
    total->addWidget(new QLabel(u8("T.Geral"), this));
    total->addWidget(Label_TotalGeral);
    v->addLayout(total);

    // Connects the index straight to the page number, with no table between them.
    connect(ComboBox_ConsultarPor, &QComboBox::currentIndexChanged, Paineis, &QStackedWidget::setCurrentIndex);
    // toggled fires for the button going off as well as the one going on. The test keeps only the
    // second, so one change runs one of the two methods.
    connect(RadioButton_Recibo, &QRadioButton::toggled, this, [this](bool sim) { if (sim) ReciboEscolhido(); });
    connect(RadioButton_Roteiro, &QRadioButton::toggled, this, [this](bool sim) { if (sim) RoteiroEscolhido(); });
    connect(ComboBox_Ordem, &QComboBox::currentIndexChanged, this, [this] { aplicaFiltroEOrdem(); });
    ui::onFieldExit(Edit_Cliente, [this] { ClienteSaiu(); }, {Button_Consultar});
    ui::onFieldExit(Edit_CodigoDaCampanha, [this] { NumeroSaiu(); }, {Button_Consultar});
    // The pointer of the loop is captured by value, so each field's handler corrects the field it
    // belongs to. Edit_Roteiro has no handler of its own; its text is read when the filter is next
    // applied, as Consultar and Imprimir do.
    for (QLineEdit *e : {Edit_ReciboInicial, Edit_ReciboFinal})
        ui::onFieldExit(e, [this, e] { ReciboSaiu(e); });
    connect(Button_Consultar, &QPushButton::clicked, this, [this] { Consultar(); });
    // Another brand brings another set of stores, so filter and order are applied again on each
    // move and each opening.
    ClientDataSet_CampanhaBandeira->afterScroll = [this](ClientDataSet &) { aplicaFiltroEOrdem(); };
    ClientDataSet_CampanhaBandeira->afterOpen = [this](ClientDataSet &) { aplicaFiltroEOrdem(); };
    ClientDataSet_CampanhaProdutos->afterScroll = [this](ClientDataSet &) { atualizaTotais(); };
    teclasDaTela(this, nullptr);
    // Done after the connections, so that the signal runs ReciboEscolhido, which fills in the full
    // range and disables the route. The stores are not open yet, and the filter step returns at
    // once.
    RadioButton_Recibo->setChecked(true);
    setMinimumSize(900, 620);
}

// Goes back to the full range, 00001 to 99999, and clears the route, so nothing typed for the
// other choice remains in effect.
void TForm_ImpressaoDeProtocolo::ReciboEscolhido()
{
    Edit_Roteiro->clear();
    Edit_Roteiro->setEnabled(false);
    Edit_ReciboInicial->setText(u8("00001"));
    Edit_ReciboFinal->setText(u8("99999"));
    Edit_ReciboInicial->setEnabled(true);
    Edit_ReciboFinal->setEnabled(true);
    aplicaFiltroEOrdem();
}

// The counterpart of ReciboEscolhido. The range is shown complete but locked, and
// aplicaFiltroEOrdem looks only at the route while this button is on.
void TForm_ImpressaoDeProtocolo::RoteiroEscolhido()
{
    Edit_ReciboInicial->setText(u8("00001"));
    Edit_ReciboFinal->setText(u8("99999"));
    Edit_ReciboInicial->setEnabled(false);
    Edit_ReciboFinal->setEnabled(false);
    Edit_Roteiro->clear();
    Edit_Roteiro->setEnabled(true);
    aplicaFiltroEOrdem();
}

// Pads the receipt number to five digits, so 7 becomes 00007. The filter compares quoted text,
// where '10' would come before '9'; with equal lengths 00009 and 00010 stand in numeric order. A
// text that is not a number keeps the focus here and leaves the filter as it was.
bool TForm_ImpressaoDeProtocolo::ReciboSaiu(QLineEdit *campo)
{
    const QString texto = campo->text().trimmed();
    try {
        campo->setText(shell::IncrementaComZeros(texto, 0, 5));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(kSoNumerosProtocolo);
        campo->setFocus();
        return false;
    }
    aplicaFiltroEOrdem();
    return true;
}

// Works out the customer from the typed text and leaves the CNPJ in m_cnpjDoCliente, the value
// Consultar searches by.
bool TForm_ImpressaoDeProtocolo::ClienteSaiu() { return clienteDaPesquisa(m_comercial, Edit_Cliente, escolheCliente, m_cnpjDoCliente); }
bool TForm_ImpressaoDeProtocolo::NumeroSaiu() { return numeroDaCampanha(Edit_CodigoDaCampanha, kSoNumerosProtocolo); }

// Orders and filters the stores of the current brand in the local copy, without going to the
// server. It does nothing while they are closed, so the screen's callbacks may run it at any
// moment. Afterwards the cursor is on the first store that remains.
void TForm_ImpressaoDeProtocolo::aplicaFiltroEOrdem()
{
    ClientDataSet *lojas = ClientDataSet_CampanhaDestino;
    if (!lojas->active())
        return;
    static const char *ordens[] = {"Ordem", "Fantasia", "NumeroDaLoja", "NumeroDoRoteiro"};
    // The bound keeps the index inside the array; a combo with nothing selected, index -1, orders
    // by Ordem.
    lojas->setIndexFieldNames(QLatin1String(ordens[qBound(0, ComboBox_Ordem->currentIndex(), 3)]));
    // the filter is the screen's own text over the local copy: typed values go in quoted
    if (RadioButton_Roteiro->isChecked())
        lojas->setFilter(u8("NumeroDoRoteiro=") + entreAspas(Edit_Roteiro->text().trimmed()));
    else
        lojas->setFilter(u8("Ordem>=") + entreAspas(Edit_ReciboInicial->text().trimmed()) + u8(" and Ordem<=") +
                         entreAspas(Edit_ReciboFinal->text().trimmed()));
    // With receipts 00010 to 00020 the filter reads Ordem>='00010' and Ordem<='00020', both ends
    // included.
    lojas->setFiltered(true);
    lojas->first();
}

// Shows the current campaign's total as the server computes it, so the local store filter does not
// change it. It runs while the user moves through the lists, and a failed query therefore just
// clears the label instead of raising a message each time.
void TForm_ImpressaoDeProtocolo::atualizaTotais()
{
    if (!ClientDataSet_CampanhaVRK->active() || ClientDataSet_CampanhaVRK->isEmpty()) {
        Label_TotalGeral->clear();
        return;
    }
    try {
        const data::DataPacket t = registers::consulta(m_comercial, QLatin1String(sql::TotaisDaCampanhaNaTela),
                                                       {Param{u8("Filial"), textoDoCampo(ClientDataSet_CampanhaVRK, "Filial")},
                                                        Param{u8("CodigoDaCampanha"), textoDoCampo(ClientDataSet_CampanhaVRK, "CodigoDaCampanha")}});
        // No row counts as 0 and shows three decimals like any other total.
        Label_TotalGeral->setText(text::formatFloat(u"#,##0.000", t.rows.value(0).value(0).toDouble()));
    } catch (const data::RemoteError &) {
        Label_TotalGeral->clear();
    }
}

// Chooses statement, parameters and the message for an empty result by the kind of search, then
// opens the campaigns. The nested lists arrive with them, so one opening fills all four grids.
void TForm_ImpressaoDeProtocolo::Consultar()
{
    const int k = ComboBox_ConsultarPor->currentIndex();
    // Turns a date into the first or the last millisecond of its day.
    const auto dia = [](QDateEdit *d, bool fim) { return QDateTime(d->date(), fim ? QTime(23, 59, 59, 999) : QTime(0, 0)); };
    // With the route filter on and no route typed, a search by description or by number stops
    // here, before the server is asked.
    if ((k == Descricao || k == Numero) && RadioButton_Roteiro->isChecked() && Edit_Roteiro->text().trimmed().isEmpty()) {
        ui::showMessage(u8("Digite o Roteiro que deseja Imprimir!"));
        Edit_Roteiro->setFocus();
        return;
    }
    const Param filial{u8("Filial"), shell::Config().Filial.trimmed()};
    // This message serves the searches by description and by number; the other two kinds replace
    // it.
    QString texto, mensagem = u8("Não há dados para a Descrição de Campanha Informada!");
    QList<Param> params;
    switch (k) {
    case Periodo:
        // the last day is whole: a campaign emitted that afternoon is listed
        texto = QLatin1String(sql::ProtocolosDoPeriodo);
        params = {filial, Param{u8("Inicio"), dia(DateTimePicker_Inicio, false)}, Param{u8("Fim"), dia(DateTimePicker_Fim, true)}};
        mensagem = u8("Não dados para o Período Informado!");
        break;
    case Cliente:
        texto = QLatin1String(sql::ProtocolosDoCliente);
        // Searches by the CNPJ that ClienteSaiu stored, not by the text in the field.
        params = {filial, Param{u8("Cnpj"), m_cnpjDoCliente}, Param{u8("Inicio"), dia(DateTimePicker_InicioCliente, false)},
                  Param{u8("Fim"), dia(DateTimePicker_FimCliente, true)}};
        mensagem = u8("Não há dados para o Cliente e Período Informado!");
        break;
    case Descricao:
        texto = QLatin1String(sql::ProtocolosPorDescricao);
        // Finds descriptions that begin with the typed text. The percent sign is added after the
        // escaping, so it alone is the wildcard.
        params = {filial, Param{u8("DescricaoDaCampanha"), shell::EscapaLike(Edit_Descricao->text().trimmed()) + u'%'}};
        break;
    default:
        // The number is checked and padded here too, so the search works on a complete number even
        // if the field's exit handler has not run.
        if (!NumeroSaiu())
            return;
        texto = QLatin1String(sql::CampanhaAgrupadaPorNumero);
        params = {filial, Param{u8("CodigoDaCampanha"), Edit_CodigoDaCampanha->text().trimmed()}};
        break;
    }
    if (!shell::AbreConsulta(*ClientDataSet_CampanhaVRK, texto, params, u8("Aguarde...Pesquisando Protocolos...")))
        return;
    if (ClientDataSet_CampanhaVRK->isEmpty()) {
        ui::showMessage(mensagem);
        return;
    }
    // Runs after the opening so that the new stores start out filtered and ordered, with the total
    // matching the campaign on screen.
    aplicaFiltroEOrdem();
    atualizaTotais();
    DBGrid_Campanhas->setFocus();
}

// Returns how many stores were printed, 0 when a check stops it. The checks look at the current
// campaign, brand, store and material; those of stores reached later are not tested beforehand.
int TForm_ImpressaoDeProtocolo::Imprimir()
{
    ClientDataSet *campanha = ClientDataSet_CampanhaVRK, *bandeiras = ClientDataSet_CampanhaBandeira, *lojas = ClientDataSet_CampanhaDestino;
    if (!campanha->active() || campanha->isEmpty() || !bandeiras->active() || bandeiras->isEmpty())
        return 0;
    if (!lojas->active() || lojas->isEmpty()) {
        ui::showMessage(u8("Não há Destinatários para a Bandeira ") + textoDoCampo(bandeiras, "Descricao"));
        return 0;
    }
    if (!ClientDataSet_CampanhaProdutos->active() || ClientDataSet_CampanhaProdutos->isEmpty()) {
        ui::showMessage(u8("O Destinatário ") + textoDoCampo(lojas, "RazaoSocial") + u8(" não tem Nenhum Material Cadastrado!"));
        return 0;
    }
    const QString tipo = RadioButton_Retira->isChecked() ? u8("RETIRA") : u8("ENTREGA");
    const QString filial = textoDoCampo(campanha, "Filial"), numero = textoDoCampo(campanha, "CodigoDaCampanha");
    int total = 0;
    try {
        // Counted by the server from branch and campaign only, so each receipt shows the same
        // total whatever range, route or brand was chosen.
        total = registers::consulta(m_comercial, QLatin1String(sql::TotalDeProtocolos),
                                    {Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), numero}})
                    .rows.value(0)
                    .value(0)
                    .toInt();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return 0;
    }
    int impressos = 0;
    bool falhou = false;
    // Prints from the current brand and reports through falhou and impressos, which it captures by
    // reference. The filter is applied first, so what is typed on the screen at this moment
    // decides which stores are taken.
    const auto imprimeAsLojas = [&](bool todas) {
        aplicaFiltroEOrdem();
        if (!todas) {
            falhou = !imprimeLoja(filial, numero, textoDoCampo(bandeiras, "CodigoDaBandeira"), tipo, textoDoCampo(lojas, "CnpjDestinatario"), total);
            impressos += falhou ? 0 : 1;
            return;
        }
        // The first failure ends this loop, and the outer loop over the brands tests the same flag
        // and ends too.
        for (lojas->first(); !falhou && !lojas->eof(); lojas->next()) {
            falhou = !imprimeLoja(filial, numero, textoDoCampo(bandeiras, "CodigoDaBandeira"), tipo, textoDoCampo(lojas, "CnpjDestinatario"), total);
            impressos += falhou ? 0 : 1;
        }
    };
    try {
        switch (ComboBox_TipoDeImpressao->currentIndex()) {
        case CampanhaInteira:
            // Moving to a brand makes its own stores the current nested rows, and imprimeAsLojas
            // then filters those.
            for (bandeiras->first(); !falhou && !bandeiras->eof(); bandeiras->next())
                imprimeAsLojas(true);
            break;
        case UmaBandeira:
            imprimeAsLojas(true);
            break;
        default:
            imprimeAsLojas(false);
            break;
        }
    } catch (const data::RemoteError &e) {
        // Errors from reading a store's data arrive here. Setting the flag keeps an interrupted
        // run from being recorded.
        ui::showMessage(e.message());
        falhou = true;
    }
    // recorded once what was asked went out; a failed job is the print's own message
    if (impressos > 0 && !falhou) {
        try {
            // One call covers the whole run, whatever the number of stores. If the fifth of eight
            // stores fails, four are returned as printed and nothing is recorded. An error in the
            // recording itself is shown, but the count is still returned.
            m_comercial->appServer().call(QLatin1String(sql::MetodoRegistraImpressaoDeProtocolo), {remote::Arg(filial), remote::Arg(numero)});
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
    return impressos;
}

} // namespace cv::sales
