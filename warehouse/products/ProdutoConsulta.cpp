/*
 * Finds products, shows the stock data of the current one and prints four documents about it. A
 * search fills ClientDataSet_Produto; its scrolled signal leads to mostraProduto, which reloads
 * everything that depends on the product, and the pallet list's signal leads to mostraPalete in
 * the same way. Printing first copies the screen's state into plain structures, and free functions
 * then draw pages from those without touching the form or the server. The product card is a modal
 * dialog that borrows the search form's product and connections. An empty product code means "no
 * product" throughout.
 */
#include "warehouse/products/ProdutoConsulta.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include <QDateEdit>
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/PictureField.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"
#include "warehouse/Consultas.h"

#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace cv::warehouse {

namespace {

// Captions and SQL literals are UTF-8; read as Latin-1, their accented letters would be broken.
QString utfDoProduto(const char *s) { return QString::fromUtf8(s); }

// The callers in this file leave the type at String, so codes travel as text even where they look
// numeric.
data::Param parametroDoProduto(const char *nome, const QVariant &v, data::FieldType tipo = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), v, tipo};
}

// Gives an empty text when the result has no such row or column, so a query without rows simply
// leaves its box blank. Row and column count from 0.
QString textoDaLinha(const data::DataPacket &p, int linha, int coluna)
{
    return linha < p.rows.size() && coluna < p.rows[linha].size() ? p.rows[linha].value(coluna).toString().trimmed() : QString();
}

// A closed set, an empty set and a missing field all give an empty text. That lets the screen be
// redrawn at any moment without asking first whether a query has run.
QString campoDe(const data::ClientDataSet *ds, const char *campo)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asString().trimmed() : QString();
}

double numeroDoCampo(const data::ClientDataSet *ds, const char *campo)
{
    if (!ds->active() || ds->isEmpty())
        return 0;
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asFloat() : 0;
}

// The margins are zero because the layouts set their own border through the columns and lines they
// start at.
print::PageSetup paginaDoProduto(bool deitada, const QString &titulo)
{
    print::PageSetup setup = print::PageSetup::a4(deitada);
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = titulo;
    setup.offersPlainText = true;
    return setup;
}

// The label's and the sheet's frames are drawn twice, so they print as thick as the old ones.
void moldura(shell::TImpressao &imp, double coluna1, double linha1, double coluna2, double linha2)
{
    // Corners are given as column, then line, the reverse of Imprime, which takes the line before
    // the column. Swapping them puts the frame in the wrong place without any error.
    for (int vez = 0; vez < 2; ++vez) {
        imp.Linha(true, coluna1, linha1, coluna2, linha1);
        imp.Linha(true, coluna2, linha1, coluna2, linha2);
        imp.Linha(true, coluna2, linha2, coluna1, linha2);
        imp.Linha(true, coluna1, linha2, coluna1, linha1);
    }
}

// An invalid date prints as blank instead of stopping the row.
QString dataDaFicha(const QDateTime &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString(); }
QString numeroDaFicha(double v) { return QString::number(v, 'f', std::fabs(v - std::round(v)) < 1e-9 ? 0 : 3); }

// Both limits are inclusive: the page breaks only when the next row would fall below them.
constexpr int kUltimaLinhaDasPosicoes = 70;
constexpr int kUltimaLinhaDaFicha = 50;
// the card's movements and balances: a zero balance shows as 0, a fraction as typed
constexpr auto kMascaraDaFicha = "0.###";

} // namespace

// Divides the number at the start of the contents by the factor: "24 UN" with factor 12 gives 2.
// Letters after the digits are ignored.
double ValorDaEtiqueta(const QString &conteudo, double fator)
{
    // Guards the division. A factor of 0 or 0.4 rounds below 1 and gives 0, while 0.5 rounds up to
    // 1 and is let through; the division then uses the unrounded factor.
    if (std::round(fator) < 1)
        return 0;
    QString digitos;
    // Reads at most ten characters and stops at the first that is not a digit, so "12X30" counts
    // as 12 and a leading space yields no number at all.
    for (const QChar c : conteudo.left(10)) {
        if (!c.isDigit())
            break;
        digitos += c;
    }
    // contents such as "CAIXA" give no count to divide: the label shows 0 rather than a guess
    return digitos.isEmpty() ? 0 : digitos.toDouble() / fator;
}

// Prints one line for each pallet, with the product's heading repeated on each page. It needs no
// server: the pallets arrive with their position items already loaded.
print::PageDocument PaginasDasPosicoes(const ProdutoImpresso &p, const QList<PaleteImpresso> &paletes, const QDateTime &agora)
{
    return print::drawPages(paginaDoProduto(false, utfDoProduto("Relatório de Produto")), [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        // Also sets font and size again, so each page starts from the same state whatever was
        // printed before it.
        const auto cabecalho = [&] {
            imp.DefineFonte(QStringLiteral("Courier New"));
            imp.DefineTamanhoDaFonte(18);
            imp.ImprimeNegrito(utfDoProduto("RELATORIO DE LOCALIZAÇÂO DE PRODUTOS"), 3, 5);
            imp.DefineTamanhoDaFonte(10);
            imp.Imprime(agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), 3, 164);
            imp.Imprime(utfDoProduto("CÓDIGO   : ") + p.codigoDoProdutoCliente, 5, 5);
            imp.Imprime(utfDoProduto("DESCRIÇÃO: ") + p.descricao, 6, 5);
            imp.Imprime(QStringLiteral("VALOR    : ") + p.valorUnitario, 7, 5);
            imp.Imprime(QStringLiteral("SALDO PELA MENOR UNIDADE:"), 5, 130);
            imp.ImprimeValor(QStringLiteral("#"), 10, 5, 187, p.saldoDeposito);
            imp.Imprime(QString(94, u'-'), 11, 5);
            imp.ImprimeNegrito(utfDoProduto("Lote          Validade   Localização  Ultimo Local     Saldo    Endereço                      "), 12, 5);
            imp.Imprime(QString(94, u'-'), 13, 5);
        };
        cabecalho();
        int linha = 14;
        for (const PaleteImpresso &l : paletes) {
            if (linha > kUltimaLinhaDasPosicoes) {
                imp.NovaPagina();
                cabecalho();
                linha = 14;
            }
            // The customer's lot has precedence; the pallet's own label stands in when there is
            // none.
            imp.Imprime(l.loteDeOrigem.trimmed().isEmpty() ? l.lote.trimmed() : l.loteDeOrigem.trimmed(), linha, 5);
            imp.Imprime(l.validade.isValid() ? l.validade.toString(QStringLiteral("dd/MM/yyyy")) : QString(), linha, 35);
            imp.Imprime(l.posicao, linha, 64);
            imp.Imprime(l.ultimaPosicao, linha, 85);
            imp.ImprimeValor(QStringLiteral("#"), 10, linha, 110, l.saldo);
            // Items are laid side by side, each moving the next by its length plus 15 columns:
            // after a five-character item at 140, the next starts at 160.
            double coluna = 140;
            for (const QString &item : l.itens) {
                imp.Imprime(item, linha, coluna);
                coluna += item.size() + 15;
            }
            ++linha;
        }
    });
}

// Draws a single landscape label. The product's frame is always there, the packaging frame only
// when a smallest unit was found, and the L= frame only when lastro is above zero.
print::PageDocument EtiquetaDoProduto(const ProdutoImpresso &p, const std::optional<EmbalagemDaEtiqueta> &menor,
                                      const std::optional<EmbalagemDaEtiqueta> &maior)
{
    return print::drawPages(paginaDoProduto(true, QStringLiteral("Ficha de Produto")), [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        imp.DefineFonte(QStringLiteral("Arial"));
        imp.DefineTamanhoDaFonte(10);
        imp.Imprime(p.fantasia, 2, 7);
        imp.DefineTamanhoDaFonte(100);
        moldura(imp, 5, 1, 240, 15);
        const QString codigo = p.codigoDoProdutoCliente.trimmed();
        // The start column depends on the code's length, so that the very large digits stay
        // roughly centred: six characters start at 36, five at 44, four at 52 and other lengths at
        // 60.
        const double colunaDoCodigo = codigo.size() == 6 ? 36 : codigo.size() == 5 ? 44 : codigo.size() == 4 ? 52 : 60;
        imp.Imprime(codigo, 11, colunaDoCodigo);
        // Printed a second time on the same spot, as the frames are, which makes the code darker.
        imp.Imprime(codigo, 11, colunaDoCodigo);
        imp.DefineTamanhoDaFonte(10);
        imp.Imprime(p.descricao, 14, 7);
        imp.Imprime(QStringLiteral("CF:") + p.codigoDoFornecedor, 14, 220);
        // Without a larger packaging, its unit and contents print as blanks. The empty contents
        // then make ValorDaEtiqueta return 0, and the large text ends in "=0".
        const EmbalagemDaEtiqueta maiorOuVazia = maior.value_or(EmbalagemDaEtiqueta{});
        if (menor) {
            moldura(imp, 5, 15, 120, 30);
            imp.DefineTamanhoDaFonte(8);
            imp.Imprime(QStringLiteral("CONTEUDO ") + maiorOuVazia.unidade + QStringLiteral(" = ") + maiorOuVazia.conteudo, 16, 8);
            imp.Imprime(QStringLiteral("CONTEUDO ") + menor->unidade + QStringLiteral(" = ") + menor->conteudo, 16, 80);
            imp.Imprime(QStringLiteral("FATOR: = ") + QString::number(std::llround(maiorOuVazia.fator)), 29, 8);
            imp.Imprime(p.codigoDoProdutoCliente, 29, 110);
            imp.DefineTamanhoDaFonte(100);
            // Tells how many smallest units the larger packaging holds for each unit of its
            // factor. Contents "24" with factor 12 give 2, and with the unit UN the text becomes
            // "UN=2".
            const double v = ValorDaEtiqueta(maiorOuVazia.conteudo, maiorOuVazia.fator);
            const QString texto = menor->unidade.trimmed() + u'=' + numeroDaFicha(v);
            // Five characters, such as "UN=12", start further left at column 8 so that the large
            // text fits its frame; other lengths start at 18.
            imp.Imprime(texto, 26, texto.size() == 5 ? 8 : 18);
        }
        if (p.lastro > 0) {
            moldura(imp, 120, 15, 240, 30);
            imp.DefineTamanhoDaFonte(8);
            imp.Imprime(p.codigoDoProdutoCliente, 29, 230);
            imp.DefineTamanhoDaFonte(100);
            const QString texto = QStringLiteral("L=") + QString::number(p.lastro);
            // Shorter texts start further right to look centred: "L=8" at 148, "L=12" at 138 and
            // "L=100" at 130.
            imp.Imprime(texto, 26, texto.size() == 3 ? 148 : texto.size() == 5 ? 130 : 138);
        }
    });
}

// Draws a landscape sheet that is partly filled from the product and partly left as blanks for
// handwriting. The server's date gives only the year in the control lines.
print::PageDocument IdentificacaoDoProduto(const ProdutoImpresso &p, const QDate &dataDoServidor)
{
    return print::drawPages(paginaDoProduto(true, utfDoProduto("Identificação de Produto")), [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        imp.DefineFonte(QStringLiteral("Arial"));
        imp.DefineTamanhoDaFonte(40);
        imp.Imprime(utfDoProduto("POSIÇÃO: _________ "), 5, 13);
        imp.Imprime(QStringLiteral("ENT.     /     /    "), 5, 165);
        // Cut to 15 characters because the large letters would otherwise run on towards the photo
        // on the right.
        imp.Imprime(p.fantasia.left(15), 14, 82);
        imp.Negrito(true);
        imp.Imprime(utfDoProduto("IDENTIFICAÇÃO DE PRODUTO"), 10, 50);
        imp.Imprime(utfDoProduto("MOVIMENTAÇÃO INTERNA  QTDE:____"), 34, 13);
        imp.Imprime(QStringLiteral("CLIENTE: "), 14, 13);
        imp.DefineTamanhoDaFonte(22);
        // Pairs each label with its line. The values below are printed on the same line numbers,
        // so moving a label means moving its value too.
        const struct {
            const char *rotulo;
            int linha;
        } rotulos[] = {{"Código:", 18}, {"Cód. do Cliente:", 21}, {"Descrição:", 24}, {"Cliente:", 27}, {"Tipo De Material:", 30}};
        for (const auto &r : rotulos)
            imp.Imprime(utfDoProduto(r.rotulo), r.linha, 13);
        // Bold stays on until it is switched off; the values after this point are meant to print
        // plain beside their bold labels.
        imp.Negrito(false);
        imp.Imprime(p.nossoCodigo, 18, 55);
        imp.Imprime(p.descricao.left(34), 24, 55);
        imp.Imprime(p.razaoSocial, 27, 55);
        imp.Imprime(p.tipoDeMaterial, 30, 77);
        imp.DefineTamanhoDaFonte(40);
        imp.Imprime(p.codigoDoProdutoCliente, 21, 76);
        if (!p.foto.isNull())
            imp.ImprimeImagem(p.foto, true, 12, 218, 28, 278);
        imp.DefineTamanhoDaFonte(16);
        // Day and month are left open for the pen, and only the two-digit year is printed.
        const QString linhaDeControle = QStringLiteral("DATA:   ____/____/") + dataDoServidor.toString(QStringLiteral("yy")) + QStringLiteral("    PICKING")
                                        + QStringLiteral("   QTDE:_______") + QStringLiteral("   SALDO:_______") + QStringLiteral("   SEPARADOR: _______________ ");
        // Repeats the control line five times, three lines apart, each for one withdrawal noted by
        // hand.
        for (int linha : {37, 40, 43, 46, 49})
            imp.Imprime(linhaDeControle, linha, 13);
    });
}

// Works back from the first movement, whose balance already includes it. A balance of 120 after an
// entry of 20 means 100 before; a balance of 80 after an exit of 20 also means 100.
double SaldoAnteriorDaFicha(const MovimentoDaFicha &primeiro)
{
    const QString es = primeiro.entradaSaida.trimmed().toUpper();
    if (es == u"ENTRADA")
        return primeiro.saldo - primeiro.quantidade;
    if (es == u"SAIDA")
        return primeiro.saldo + primeiro.quantidade;
    // A direction that is neither of the two gives no way to work back, so the card starts from 0.
    return 0;
}

// Prints the movements with a running balance kept beside the stored one, then a summary line. The
// movements must come in time order, because both the opening balance and the check build on that
// sequence.
print::PageDocument PaginasDaFicha(const FichaImpressa &f)
{
    print::PageSetup setup = paginaDoProduto(true, QStringLiteral("Relatorio - Ficha de Produto"));
    return print::drawPages(setup, [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        // Taken once from the first movement and used three times: as the opening line, as the
        // start of the check and in the summary. Without movements it is 0.
        const double s0 = f.movimentos.isEmpty() ? 0 : SaldoAnteriorDaFicha(f.movimentos.first());
        const auto cabecalho = [&] {
            imp.DefineFonte(QStringLiteral("Verdana"));
            imp.DefineTamanhoDaFonte(12);
            imp.DefineCorDaFonte(QColor(Qt::blue));
            imp.Negrito(true);
            imp.Italico(true);
            imp.Imprime(QStringLiteral("FICHA DO PRODUTO: ") + f.codigoDoProdutoCliente.trimmed() + u' ' + f.descricao.trimmed(), 2, 7);
            // Drops the blue, bold, italic title style, so that the rest of the heading prints in
            // the standard font.
            imp.RestauraPadrao();
            imp.Imprime(dataDaFicha(f.agora), 2, 248);
            imp.Imprime(QStringLiteral("Saldo do Produto :"), 4, 7);
            imp.ImprimeValor(QStringLiteral("#"), 10, 4, 45, f.saldoDoProduto);
            imp.Imprime(QStringLiteral("Fator:"), 4, 70);
            // column 75 lies under the caption itself in the standard font: the factor follows it
            imp.Imprime(numeroDaFicha(f.fator), 4, 83);
            imp.Imprime(utfDoProduto("Saldo depósito   :"), 5, 7);
            imp.ImprimeValor(QStringLiteral("#"), 10, 5, 45, f.saldoDeposito);
            imp.Imprime(QStringLiteral("Saldo Responsavel:"), 6, 7);
            imp.ImprimeValor(QStringLiteral("#"), 10, 6, 45, f.saldoResponsavel);
            imp.LinhaHorizontal(true, 7, 5, 288);
            const struct {
                const char *t;
                double c;
            } titulos[] = {{"Data", 7}, {"Historico", 45}, {"Lote", 170}, {"Qtd Movimentada", 181}, {"Entrada", 229}, {"Saida", 255}, {"Saldo", 276}};
            for (const auto &t : titulos)
                imp.Imprime(QLatin1String(t.t), 8, t.c);
            imp.LinhaHorizontal(true, 9, 5, 288);
            // The heading leaves the small size set for the rows that follow, on the first page
            // and after each break.
            imp.DefineTamanhoDaFonte(8);
        };
        cabecalho();
        imp.Imprime(QStringLiteral("SALDO ANTERIOR:"), 10, 6);
        imp.ImprimeValor(QLatin1String(kMascaraDaFicha), 10, 10, 268, s0);
        // The running balance starts at the opening balance and is never reset to a stored one.
        // From 100, an entry of 20 stored as 125 is marked, and a following exit of 5 stored as
        // 120 is marked as well, since the running balance is then 115.
        double saldo = s0, entradas = 0, saidas = 0;
        int linha = 11;
        for (const MovimentoDaFicha &m : f.movimentos) {
            if (linha > kUltimaLinhaDaFicha) {
                imp.NovaPagina();
                cabecalho();
                linha = 11;
            }
            // The comparison ignores case and outer spaces. Whatever is not ENTRADA is treated as
            // an exit, both in the balance and in the column it prints in.
            const bool entrada = m.entradaSaida.trimmed().toUpper() == u"ENTRADA";
            saldo += entrada ? m.quantidade : -m.quantidade;
            (entrada ? entradas : saidas) += m.quantidade;
            imp.Imprime(dataDaFicha(m.dataHora), linha, 6);
            imp.Imprime(m.historico, linha, 45);
            // This is the quantity as moved, printed with its own unit. Balance and totals use
            // m.quantidade, so the two figures on a row may differ.
            imp.ImprimeValor(QLatin1String(kMascaraDaFicha), 10, linha, 190, m.quantidadeMovimentada);
            imp.Imprime(m.unidadeMovimentada, linha, 210);
            // The quantity itself carries no sign in print: an entry goes to column 225 under
            // Entrada, an exit to 248 under Saida.
            imp.ImprimeValor(QLatin1String(kMascaraDaFicha), 10, linha, entrada ? 225 : 248, m.quantidade);
            imp.ImprimeValor(QLatin1String(kMascaraDaFicha), 10, linha, 268, m.saldo);
            // the stored balance does not follow from the movements before it
            if (std::fabs(m.saldo - saldo) > 1e-6)
                imp.Imprime(QStringLiteral("x"), linha, 288);
            ++linha;
        }
        // the summary stays on the page of the last movement, even below line 50
        imp.Imprime(QString(53, u'-'), linha, 210);
        ++linha;
        imp.Imprime(QStringLiteral("Inicial"), linha, 200);
        imp.ImprimeValor(QLatin1String(kMascaraDaFicha), 10, linha, 210, s0);
        imp.Imprime(QStringLiteral("+"), linha, 229);
        imp.ImprimeValor(QLatin1String(kMascaraDaFicha), 10, linha, 225, entradas);
        imp.Imprime(QStringLiteral("-"), linha, 250);
        imp.ImprimeValor(QLatin1String(kMascaraDaFicha), 10, linha, 248, saidas);
        imp.Imprime(QStringLiteral("="), linha, 268);
        // Computed from the totals and not copied from the last row. With 100 at the start, 50 in
        // and 30 out it shows 120, and it can be compared with the last stored balance.
        imp.ImprimeValor(QLatin1String(kMascaraDaFicha), 10, linha, 268, s0 + entradas - saidas);
    });
}

// Creates the data sets, then the widgets bound to them, and connects the scrolled signals last,
// when everything mostraProduto and mostraPalete write to exists. No product is loaded until the
// user searches.
TForm_ProdutoConsulta::TForm_ProdutoConsulta(remote::ConnectionBroker *logistica, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QLatin1String(NomeDaConsultaDeProdutos));
    setWindowTitle(QStringLiteral("Consulta de Produtos"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    // None of these sets gets a statement here. Each receives its SQL and parameters when
    // AbreConsulta is called on it.
    ClientDataSet_Produto = registers::novoDataSet(this, "ClientDataSet_Produto", m_logistica, geral);
    ClientDataSet_Lote = registers::novoDataSet(this, "ClientDataSet_Lote", m_logistica, geral);
    ClientDataSet_ItensDaPosicao = registers::novoDataSet(this, "ClientDataSet_ItensDaPosicao", m_logistica, geral);
    ClientDataSet_SaldoUnidade = registers::novoDataSet(this, "ClientDataSet_SaldoUnidade", m_logistica, geral);
    ClientDataSet_Embalagem = registers::novoDataSet(this, "ClientDataSet_Embalagem", m_logistica, geral);
    ClientDataSet_Responsavel = registers::novoDataSet(this, "ClientDataSet_Responsavel", m_logistica, geral);
    ClientDataSet_Foto = registers::novoDataSet(this, "ClientDataSet_Foto", m_logistica, geral);
    try {
        // Asked once, when the form opens, so printing the identification sheet later needs no
        // call to the server.
        m_dataDoServidor = registers::DataDoServidor(m_logistica);
    } catch (const data::RemoteError &) {
        // the sheet then prints the workstation's year; nothing else reads the date
        m_dataDoServidor = QDate::currentDate();
    }

    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // Stores the new button through the reference it receives, so the member must be passed itself
    // and not a copy of its pointer.
    const auto botao = [&](QPushButton *&b, const char *nome, const QString &texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        // Without focus, a click on a button does not take the cursor out of the search box and so
        // does not set off its search.
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
    };
    botao(Button_Anterior, "Button_Anterior", QStringLiteral("F9"));
    botao(Button_Proximo, "Button_Proximo", QStringLiteral("F10"));
    botao(Button_ImprimirPosicoes, "Button_ImprimirPosicoes", utfDoProduto("Imprimir Posições"));
    botao(Button_Etiqueta, "Button_Etiqueta", utfDoProduto("Impressão de Etiqueta"));
    botao(Button_Ficha, "Button_Ficha", QStringLiteral("Ficha do Produto "));
    botao(Button_Identificacao, "Button_Identificacao", utfDoProduto("Identificação de Produto"));
    QPushButton *ajuda = nullptr;
    botao(ajuda, "Button_Ajuda", QStringLiteral("Ajuda"));
    ajuda->setEnabled(false);
    botao(Button_Fechar, "Button_Fechar", QStringLiteral("Fechar"));
    barra->addStretch(1);
    v->addLayout(barra);
    // Only moves the cursor. The screen follows through the scrolled signal, in the same way as
    // for the F9 and F10 keys.
    connect(Button_Anterior, &QPushButton::clicked, this, [this] { ClientDataSet_Produto->prior(); });
    connect(Button_Proximo, &QPushButton::clicked, this, [this] { ClientDataSet_Produto->next(); });
    connect(Button_ImprimirPosicoes, &QPushButton::clicked, this, &TForm_ProdutoConsulta::imprimirPosicoes);
    connect(Button_Etiqueta, &QPushButton::clicked, this, &TForm_ProdutoConsulta::imprimirEtiqueta);
    connect(Button_Ficha, &QPushButton::clicked, this, &TForm_ProdutoConsulta::abrirFicha);
    connect(Button_Identificacao, &QPushButton::clicked, this, &TForm_ProdutoConsulta::imprimirIdentificacao);
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);

    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Consultar"), this));
    auto *consulta = new ui::MaskEdit(this);
    // Typed text is turned into capitals, and it is compared and searched in that form.
    consulta->setUpperCase(true);
    Edit_Consulta = consulta;
    Edit_Consulta->setObjectName(QStringLiteral("Edit_Consulta"));
    // leaving the box searches, once for each text (the button searches again)
    connect(Edit_Consulta, &QLineEdit::editingFinished, this, [this] {
        if (Edit_Consulta->text().trimmed() != m_ultimaPesquisa)
            pesquisar();
    });
    busca->addWidget(Edit_Consulta, 1);
    ComboBox_Consulta = new QComboBox(this);
    ComboBox_Consulta->setObjectName(QStringLiteral("ComboBox_Consulta"));
    // The order must match the porTipo array in pesquisar(), which is read by this index; the last
    // entry is the one searched by part of the text.
    ComboBox_Consulta->addItems({QStringLiteral("CODIGO DO CLIENTE"), QStringLiteral("NOSSO CODIGO"), QStringLiteral("CODIGO DO FORNECEDOR"),
                                 QStringLiteral("CODIGO DE BARRAS"), QStringLiteral("DESCRICAO")});
    busca->addWidget(ComboBox_Consulta);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    // Matters more here than on the other buttons: taking the focus would fire editingFinished,
    // and one click would search twice.
    Button_Pesquisar->setFocusPolicy(Qt::NoFocus);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_ProdutoConsulta::pesquisar);
    busca->addWidget(Button_Pesquisar);
    v->addLayout(busca);

    auto *topo = new QHBoxLayout;
    auto *grade = new QGridLayout;
    // Each box takes two grid columns, one for the label and one for the text. With coluna 0 and
    // largura 2, the label sits in column 0 and the text spans columns 1 to 3.
    const auto caixa = [&](QLineEdit *&e, const char *nome, const char *rotulo, int linha, int coluna, int largura = 1) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        // a long text shows from its start
        connect(e, &QLineEdit::textChanged, e, [e] { e->setCursorPosition(0); });
        grade->addWidget(new QLabel(utfDoProduto(rotulo), this), linha, coluna * 2);
        grade->addWidget(e, linha, coluna * 2 + 1, 1, largura * 2 - 1);
    };
    caixa(DBEdit_NossoCodigo, "DBEdit_NossoCodigo", "Código", 0, 0);
    caixa(DBEdit_CodigoDoProdutoCliente, "DBEdit_CodigoDoProdutoCliente", "Codigo do Cliente", 0, 1);
    caixa(DBEdit_CodigoDoProduto, "DBEdit_CodigoDoProduto", "Código Sistema", 0, 2);
    caixa(DBEdit_Descricao, "DBEdit_Descricao", "Descrição", 1, 0, 2);
    caixa(DBEdit_Cliente, "DBEdit_Cliente", "Cliente", 3, 0, 2);
    caixa(Edit_Grupo, "Edit_Grupo", "Grupo", 2, 0);
    caixa(Edit_TipoDeMaterial, "Edit_TipoDeMaterial", "Tipo de Material", 2, 1);
    caixa(Edit_Picking, "Edit_Picking", "Picking", 2, 2);
    topo->addLayout(grade, 1);
    Image_Foto = new QLabel(this);
    Image_Foto->setObjectName(QStringLiteral("Image_Foto"));
    Image_Foto->setFixedSize(160, 110);
    Image_Foto->setScaledContents(true);
    Image_Foto->setFrameShape(QFrame::Box);
    Image_Foto->setCursor(Qt::PointingHandCursor);
    Image_Foto->setVisible(false);
    // QLabel has no click signal, so the form watches the label's events and turns a press into
    // "next photo" in eventFilter.
    Image_Foto->installEventFilter(this);
    topo->addWidget(Image_Foto);
    v->addLayout(topo);

    using Col = data::DataSetModel::Column;
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *estoque = new QWidget(PageControl);
    auto *ve = new QVBoxLayout(estoque);
    // This grid and the one on the Posições tab show the same data set with different columns. A
    // pallet chosen in one is therefore current in the other, and gravarLoteDeOrigem acts on it.
    DBGrid_Lote = shell::CriaGradeConsulta(estoque, ClientDataSet_Lote,
                                           {Col{QStringLiteral("Lote"), QStringLiteral("Etiqueta Pallet"), 110, {}},
                                            Col{QStringLiteral("NomeLocalizacao"), utfDoProduto("Posição"), 110, {}},
                                            Col{QStringLiteral("Validade"), QStringLiteral("Validade"), 90, QStringLiteral("dd/MM/yyyy")},
                                            Col{QStringLiteral("LoteDeOrigem"), QStringLiteral("Lote do Cliente"), 120, {}},
                                            Col{QStringLiteral("Saldo"), QStringLiteral("Saldo"), 70, {}},
                                            Col{QStringLiteral("Unidade"), QStringLiteral("Unidade"), 60, {}},
                                            Col{QStringLiteral("AreaDeColeta"), QStringLiteral("Picking"), 70, {}},
                                            Col{QStringLiteral("ValorUnitario"), QStringLiteral("ValorUnitario"), 80, {}}},
                                           QStringLiteral("DBGrid_Lote"));
    ve->addWidget(DBGrid_Lote, 2);
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(shell::CriaGradeConsulta(estoque, ClientDataSet_ItensDaPosicao,
                                              {Col{QStringLiteral("Descricao"), QStringLiteral("Nome"), 110, {}},
                                               Col{QStringLiteral("Conteudo"), QStringLiteral("Local"), 90, {}}},
                                              QStringLiteral("DBGrid_ItensDaPosicao")));
    auto *totais = new QVBoxLayout;
    totais->addWidget(new QLabel(utfDoProduto("Saldo Unidade e Quantidade de Posições Utilizadas"), estoque));
    totais->addWidget(shell::CriaGradeConsulta(estoque, ClientDataSet_SaldoUnidade,
                                               {Col{QStringLiteral("Saldo"), QStringLiteral("Saldo"), 80, {}},
                                                Col{QStringLiteral("Unidade"), QStringLiteral("Unidade"), 60, {}},
                                                Col{QStringLiteral("Posicoes"), QStringLiteral("Posicoes"), 70, {}}},
                                               QStringLiteral("DBGrid_SaldoUnidade")));
    baixo->addLayout(totais);
    auto *saldos = new QFormLayout;
    // Each tuple holds the address of a member pointer, so the loop fills the members themselves.
    // The structured binding copies only those addresses.
    for (auto [e, nome, rotulo] : {std::tuple{&Edit_SaldoDeposito, "Edit_SaldoDeposito", "Saldo depósito"},
                                   std::tuple{&Edit_SaldoProduto, "Edit_SaldoProduto", "Saldo Produto"}}) {
        *e = new QLineEdit(estoque);
        (*e)->setObjectName(QLatin1String(nome));
        (*e)->setReadOnly(true);
        saldos->addRow(utfDoProduto(rotulo), *e);
    }
    baixo->addLayout(saldos);
    ve->addLayout(baixo, 1);
    PageControl->addTab(estoque, QStringLiteral("Estoque"));

    PageControl->addTab(shell::CriaGradeConsulta(PageControl, ClientDataSet_Embalagem,
                                                 {Col{QStringLiteral("Unidade"), QStringLiteral("Unidade"), 60, {}},
                                                  Col{QStringLiteral("Conteudo"), QStringLiteral("Conteudo"), 80, {}},
                                                  Col{QStringLiteral("PesoLiquido"), QStringLiteral("Peso Liquido"), 80, {}},
                                                  Col{QStringLiteral("PesoBruto"), QStringLiteral("Peso Bruto"), 80, {}},
                                                  Col{QStringLiteral("Fator"), QStringLiteral("Fator"), 60, {}},
                                                  Col{QStringLiteral("Altura"), QStringLiteral("Altura"), 60, {}},
                                                  Col{QStringLiteral("Comprimento"), QStringLiteral("Comprimento"), 80, {}},
                                                  Col{QStringLiteral("Largura"), QStringLiteral("Largura"), 60, {}},
                                                  Col{QStringLiteral("Cubagem"), QStringLiteral("Cubagem"), 70, {}},
                                                  Col{QStringLiteral("CodigoDeBarras"), QStringLiteral("CodigoDeBarras"), 120, {}},
                                                  Col{QStringLiteral("CodigoDeBarrasUnidadeMinima"), QStringLiteral("CodigoDeBarrasUnidadeMinima"), 140, {}}},
                                                 QStringLiteral("DBGrid_Embalagem")),
                        QStringLiteral("Embalagem"));
    PageControl->addTab(shell::CriaGradeConsulta(PageControl, ClientDataSet_Responsavel,
                                                 {Col{QStringLiteral("Saldo"), QStringLiteral("Saldo"), 80, {}},
                                                  Col{QStringLiteral("Unidade"), QStringLiteral("Unidade"), 60, {}},
                                                  Col{QStringLiteral("Responsavel"), QStringLiteral("Responsavel"), 220, {}},
                                                  Col{QStringLiteral("CodigoDoResponsavel"), QStringLiteral("CodigoDoResponsavel"), 120, {}},
                                                  Col{QStringLiteral("Base"), QStringLiteral("Base"), 50, {}}},
                                                 QStringLiteral("DBGrid_Responsavel")),
                        utfDoProduto("Saldo por responsável"));

    auto *posicoes = new QWidget(PageControl);
    auto *vp = new QVBoxLayout(posicoes);
    DBGrid_Posicoes = shell::CriaGradeConsulta(posicoes, ClientDataSet_Lote,
                                               {Col{QStringLiteral("Validade"), QStringLiteral("Validade"), 90, QStringLiteral("dd/MM/yyyy")},
                                                Col{QStringLiteral("Localizacao"), QStringLiteral("Localizacao"), 80, {}},
                                                Col{QStringLiteral("LoteDeOrigem"), QStringLiteral("Lote do cliente"), 120, {}},
                                                Col{QStringLiteral("Saldo"), QStringLiteral("Saldo"), 70, {}},
                                                Col{QStringLiteral("NomeLocalizacao"), QStringLiteral("NomeLocalizacao"), 110, {}},
                                                Col{QStringLiteral("AreaDeColeta"), QStringLiteral("AreaDeColeta"), 80, {}},
                                                Col{QStringLiteral("Unidade"), QStringLiteral("Unidade"), 60, {}}},
                                               QStringLiteral("DBGrid_Posicoes"));
    vp->addWidget(DBGrid_Posicoes, 1);
    auto *lote = new QHBoxLayout;
    lote->addWidget(new QLabel(QStringLiteral("Lote do Cliente"), posicoes));
    Edit_LoteDeOrigem = new QLineEdit(posicoes);
    Edit_LoteDeOrigem->setObjectName(QStringLiteral("Edit_LoteDeOrigem"));
    Edit_LoteDeOrigem->setMaxLength(30);
    lote->addWidget(Edit_LoteDeOrigem);
    Button_GravarLoteOrigem = new QPushButton(QStringLiteral("Gravar Lote Origem"), posicoes);
    Button_GravarLoteOrigem->setObjectName(QStringLiteral("Button_GravarLoteOrigem"));
    connect(Button_GravarLoteOrigem, &QPushButton::clicked, this, &TForm_ProdutoConsulta::gravarLoteDeOrigem);
    lote->addWidget(Button_GravarLoteOrigem);
    Edit_SaldoDoPalete = new QLineEdit(posicoes);
    Edit_SaldoDoPalete->setObjectName(QStringLiteral("Edit_SaldoDoPalete"));
    Edit_SaldoDoPalete->setEnabled(false);
    // the pallet's balance is for the master login only
    Edit_SaldoDoPalete->setVisible(shell::Config().Login.trimmed().toUpper() == u"MASTER");
    lote->addWidget(Edit_SaldoDoPalete);
    lote->addStretch(1);
    vp->addLayout(lote);
    PageControl->addTab(posicoes, utfDoProduto("Posições"));
    v->addWidget(PageControl, 1);
    PageControl->setCurrentIndex(0);

    // Every change of current product passes through here, whether it came from a button, a key or
    // a search.
    connect(ClientDataSet_Produto, &data::ClientDataSet::scrolled, this, [this] { mostraProduto(); });
    // Keeps the lot box, the balance box and the items grid in step with the chosen pallet.
    connect(ClientDataSet_Lote, &data::ClientDataSet::scrolled, this, [this] { mostraPalete(); });
    resize(1000, 640);
    move(x(), 3);
}

TForm_ProdutoConsulta::~TForm_ProdutoConsulta()
{
    // a card still open belongs to this search
    if (Ficha)
        Ficha->reject();
}

QString TForm_ProdutoConsulta::doProduto(const char *campo) const { return campoDe(ClientDataSet_Produto, campo); }
// The code that ties the screen together: it is the key of the detail queries, and empty it tells
// the printing methods to do nothing.
QString TForm_ProdutoConsulta::codigoDoProduto() const { return doProduto("CodigoDoProduto"); }

// Runs the chosen search and redraws the screen whether or not it found anything, so a search
// without results also clears the previous product. An empty box does nothing and keeps what is
// shown.
void TForm_ProdutoConsulta::pesquisar()
{
    const QString texto = Edit_Consulta->text().trimmed();
    if (texto.isEmpty())
        return;
    // Remembered before the query and its message box. The box takes the focus away from the edit,
    // and editingFinished would otherwise start the same search again.
    m_ultimaPesquisa = texto;
    static const char *const porTipo[] = {sql::ConsultaProdutoPorCodigoDoCliente, sql::ConsultaProdutoPorNossoCodigo,
                                          sql::ConsultaProdutoPorFornecedor, sql::ConsultaProdutoPorCodigoDeBarras,
                                          sql::ConsultaProdutoPorDescricao};
    // The clamp keeps the array index valid; with nothing selected the index is -1 and becomes 0,
    // the customer's code.
    const int tipo = std::clamp(ComboBox_Consulta->currentIndex(), 0, 4);
    // Only the description is searched by part of its text. The user's own wildcards are escaped
    // first, so a typed % is looked for as a character. The other searches pass the text
    // unchanged.
    const QString parametro = tipo == 4 ? u'%' + shell::EscapaLike(texto) + u'%' : texto;
    const bool abriu = shell::AbreConsulta(*ClientDataSet_Produto, QString::fromUtf8(porTipo[tipo]),
                                           {parametroDoProduto("filial", shell::Config().Filial.trimmed()), parametroDoProduto("Parametro", parametro)});
    // The "not found" message needs a query that succeeded; a failed one must not be reported as a
    // missing product.
    if (abriu && ClientDataSet_Produto->isEmpty()) {
        ui::messageBox(QStringLiteral("Produto não encontrado"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        Edit_Consulta->setFocus();
    }
    if (abriu && !ClientDataSet_Produto->isEmpty())
        Image_Foto->setVisible(true);
    mostraProduto();
}

// Clears all that belonged to the previous product before it queries for the new one. If a query
// fails halfway, the remaining boxes stay blank and do not show another product's figures.
void TForm_ProdutoConsulta::mostraProduto()
{
    DBEdit_NossoCodigo->setText(doProduto("NossoCodigo"));
    DBEdit_CodigoDoProdutoCliente->setText(doProduto("CodigoDoProdutoCliente"));
    DBEdit_Descricao->setText(doProduto("Descricao"));
    DBEdit_Cliente->setText(doProduto("RazaoSocial"));
    DBEdit_CodigoDoProduto->setText(doProduto("CodigoDoProduto"));
    const QString produto = codigoDoProduto();
    // The sets are closed even when there is no new product, which empties their grids.
    for (data::ClientDataSet *ds : {ClientDataSet_Lote, ClientDataSet_ItensDaPosicao, ClientDataSet_SaldoUnidade, ClientDataSet_Embalagem,
                                    ClientDataSet_Responsavel, ClientDataSet_Foto})
        ds->close();
    Edit_Grupo->clear();
    Edit_TipoDeMaterial->clear();
    Edit_Picking->clear();
    Edit_SaldoDeposito->clear();
    Edit_SaldoProduto->clear();
    m_fantasia.clear();
    Image_Foto->clear();
    // mostraPalete still has to run here, because its boxes would otherwise keep the last pallet's
    // lot and balance.
    if (produto.isEmpty()) {
        mostraPalete();
        return;
    }
    const data::Param p0 = parametroDoProduto("P0", produto);
    // One handler covers the whole chain: the first remote error ends the loading with one
    // message, and what was loaded before it stays on screen.
    try {
        shell::AbreConsulta(*ClientDataSet_Lote, QString::fromUtf8(sql::PaletesDoProduto), {p0});
        const QString filial = doProduto("Filial");
        // Turns the product's AreaDeColeta code into the name of a position. The branch is the one
        // in the product's row, not the configured one.
        Edit_Picking->setText(textoDaLinha(registers::consulta(m_logistica, QString::fromUtf8(sql::NomeDaPosicao),
                                                               {parametroDoProduto("P0", filial), parametroDoProduto("P1", doProduto("AreaDeColeta"))}),
                                           0, 0));
        shell::AbreConsulta(*ClientDataSet_SaldoUnidade, QString::fromUtf8(sql::SaldoPorUnidadeDoProduto), {p0});
        const data::DataPacket deposito =
            registers::consulta(m_logistica, QString::fromUtf8(sql::SaldoDepositoDoProduto), {parametroDoProduto("produto", produto)});
        // no pallet sums to null: the depot holds none
        Edit_SaldoDeposito->setText(numeroDaFicha(deposito.rows.isEmpty() ? 0 : deposito.rows.first().value(0).toDouble()));
        // The material type and group queries take the same four parameters, so the list is built
        // once for both.
        const data::Params doCadastro{parametroDoProduto("CodigoDoProduto", produto), parametroDoProduto("Cliente", doProduto("Cliente")),
                                      parametroDoProduto("CodigoDoProdutoCliente", doProduto("CodigoDoProdutoCliente")),
                                      parametroDoProduto("Filial", filial)};
        Edit_TipoDeMaterial->setText(textoDaLinha(registers::consulta(m_logistica, QString::fromUtf8(sql::TipoDeMaterialDoProduto), doCadastro), 0, 0));
        Edit_Grupo->setText(textoDaLinha(registers::consulta(m_logistica, QString::fromUtf8(sql::GrupoDoProdutoDaConsulta), doCadastro), 0, 0));
        const data::DataPacket saldo =
            registers::consulta(m_logistica, QString::fromUtf8(sql::SaldoGeralDoProduto), {parametroDoProduto("CodigoDoProduto", produto)});
        // The column is found by name because its place in this result is not assumed. A missing
        // column or row shows 0.
        const int colunaDoSaldo = saldo.indexOf(QStringLiteral("Saldo"));
        Edit_SaldoProduto->setText(numeroDaFicha(saldo.rows.isEmpty() || colunaDoSaldo < 0 ? 0 : saldo.rows.first().value(colunaDoSaldo).toDouble()));
        shell::AbreConsulta(*ClientDataSet_Responsavel, QString::fromUtf8(sql::SaldoPorResponsavelDaConsulta), {p0});
        shell::AbreConsulta(*ClientDataSet_Embalagem, QString::fromUtf8(sql::EmbalagensDaConsulta), {p0});
        // Kept in a member because no box on the screen shows it; produtoImpresso passes it on to
        // the label and the sheet.
        m_fantasia = textoDaLinha(registers::consulta(m_logistica, QString::fromUtf8(sql::FantasiaDoCliente),
                                                      {parametroDoProduto("P0", doProduto("Cliente"))}),
                                  0, 0);
        if (shell::AbreConsulta(*ClientDataSet_Foto, QString::fromUtf8(sql::FotosDoProduto), {parametroDoProduto("CodigoDoProduto", produto)}))
            mostraFoto();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
    // Runs after an error too, so the pallet boxes match whatever the pallet list now holds.
    mostraPalete();
}

// Refreshes what depends on the current pallet. With no pallet the two boxes become empty and the
// items grid stays closed.
void TForm_ProdutoConsulta::mostraPalete()
{
    Edit_LoteDeOrigem->setText(campoDe(ClientDataSet_Lote, "LoteDeOrigem"));
    Edit_SaldoDoPalete->setText(campoDe(ClientDataSet_Lote, "Saldo"));
    ClientDataSet_ItensDaPosicao->close();
    const QString posicao = campoDe(ClientDataSet_Lote, "Localizacao");
    // A pallet without a position has no items to ask for, so the query is skipped.
    if (!posicao.isEmpty())
        shell::AbreConsulta(*ClientDataSet_ItensDaPosicao, QString::fromUtf8(sql::ItensDaPosicaoDoPalete),
                            {parametroDoProduto("P0", shell::Config().Filial.trimmed()), parametroDoProduto("P1", posicao)});
}

// Shows the photo at the cursor of ClientDataSet_Foto. It queries nothing, so eventFilter can call
// it after each click.
void TForm_ProdutoConsulta::mostraFoto()
{
    data::ClientDataSet &f = *ClientDataSet_Foto;
    if (f.active() && !f.isEmpty())
        ui::showPicture(Image_Foto, f.fieldByName(QStringLiteral("Foto"))->asBytes());
    else
        Image_Foto->clear();
}

// A press on the photo steps to the next one and wraps round: with three photos, the third is
// followed by the first. With a single photo, first() simply shows it again.
bool TForm_ProdutoConsulta::eventFilter(QObject *o, QEvent *e)
{
    if (o == Image_Foto && e->type() == QEvent::MouseButtonPress) {
        data::ClientDataSet &f = *ClientDataSet_Foto;
        if (f.active() && !f.isEmpty()) {
            // after the last photo the first again
            if (f.recNo() >= f.recordCount())
                f.first();
            else
                f.next();
            mostraFoto();
        }
        // The press counts as handled even when there is no photo, so it goes no further; other
        // events take the normal route.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Sends the typed customer lot for the current pallet to the server, then reads the pallets again
// so both grids show the stored value. After an error the typed text stays in its box for another
// try.
void TForm_ProdutoConsulta::gravarLoteDeOrigem()
{
    if (!ClientDataSet_Lote->active() || ClientDataSet_Lote->isEmpty())
        return;
    // Passed on untrimmed, unlike the other values of the call.
    const QString lote = ClientDataSet_Lote->fieldByName(QStringLiteral("Lote"))->asString();
    try {
        m_logistica->appServer().call(QStringLiteral("GravaLoteDeOrigem"), {campoDe(ClientDataSet_Lote, "Filial"), codigoDoProduto(), lote,
                                                                           Edit_LoteDeOrigem->text().trimmed()});
    } catch (const data::RemoteError &e) {
        // said, where the old screen kept silent and let the clerk believe it was stored
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    ui::messageBox(utfDoProduto("Alteração efetuada"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
    // Read before the reopening, which moves the cursor away from the pallet.
    const int linha = ClientDataSet_Lote->recNo();
    shell::AbreConsulta(*ClientDataSet_Lote, QString::fromUtf8(sql::PaletesDoProduto), {parametroDoProduto("P0", codigoDoProduto())});
    // Goes back by row number, limited to the new count: from row 7, a list that now has 5 rows
    // selects row 5.
    ClientDataSet_Lote->setRecNo(std::min(linha, ClientDataSet_Lote->recordCount()));
    mostraPalete();
}

// Gathers what the printed documents need from the loaded data and the boxes. It makes no server
// call, so it reflects exactly what the screen shows, including anything left blank by a failed
// query.
ProdutoImpresso TForm_ProdutoConsulta::produtoImpresso() const
{
    ProdutoImpresso p;
    p.codigoDoProduto = codigoDoProduto();
    p.nossoCodigo = doProduto("NossoCodigo");
    p.codigoDoProdutoCliente = doProduto("CodigoDoProdutoCliente");
    p.descricao = doProduto("Descricao");
    p.valorUnitario = doProduto("ValorUnitario");
    p.codigoDoFornecedor = doProduto("CodigoDoFornecedor");
    p.razaoSocial = doProduto("RazaoSocial");
    p.fantasia = m_fantasia;
    p.tipoDeMaterial = Edit_TipoDeMaterial->text();
    // Blank or non-integer text becomes 0, and the label then leaves out its L= frame.
    p.lastro = doProduto("Lastro").toInt();
    p.saldoDeposito = Edit_SaldoDeposito->text().toDouble();
    // Takes the photo at the cursor, so the one the user last clicked to is the one printed.
    if (ClientDataSet_Foto->active() && !ClientDataSet_Foto->isEmpty())
        p.foto = QImage::fromData(ClientDataSet_Foto->fieldByName(QStringLiteral("Foto"))->asBytes());
    return p;
}

// Builds the print list from the loaded pallets and asks the server for each pallet's position
// items, one query for each row. A remote error is left to imprimirPosicoes, which then prints
// nothing.
QList<PaleteImpresso> TForm_ProdutoConsulta::paletesImpressos() const
{
    QList<PaleteImpresso> l;
    data::ClientDataSet &ds = *ClientDataSet_Lote;
    if (!ds.active() || ds.isEmpty())
        return l;
    // Working on the packet leaves the set's cursor alone, so the pallet chosen on screen stays
    // selected.
    const data::DataPacket rows = ds.data();
    for (int i = 0; i < rows.rows.size(); ++i) {
        const auto valor = [&](const char *c) {
            const int k = rows.indexOf(QLatin1String(c));
            // A column missing from the result gives an invalid QVariant, which turns into an
            // empty text, an invalid date or 0 below.
            return k < 0 ? QVariant() : rows.rows[i].value(k);
        };
        // The values follow the order of the members of PaleteImpresso. Several are texts, so a
        // swapped pair would compile and print under the wrong heading.
        PaleteImpresso p{valor("Lote").toString().trimmed(), valor("LoteDeOrigem").toString().trimmed(), valor("NomeLocalizacao").toString().trimmed(),
                         valor("NomeUltimaLocalizacao").toString().trimmed(), valor("Validade").toDateTime(), valor("Saldo").toDouble(), {}};
        const data::DataPacket itens =
            registers::consulta(m_logistica, QString::fromUtf8(sql::ItensDaPosicaoDoPalete),
                                {parametroDoProduto("P0", valor("Filial").toString().trimmed()), parametroDoProduto("P1", valor("Localizacao").toString().trimmed())});
        // Joins the first two columns with a space, so "RUA" and "05" print as "RUA 05".
        for (int k = 0; k < itens.rows.size(); ++k)
            p.itens << textoDaLinha(itens, k, 0) + u' ' + textoDaLinha(itens, k, 1);
        l << p;
    }
    return l;
}

// Sums the balances shown on the Responsável tab. If person 7 appears twice with 30 and person 9
// once with 5, the result is 35 and not 65.
double TForm_ProdutoConsulta::saldoDoResponsavel() const
{
    data::ClientDataSet &ds = *ClientDataSet_Responsavel;
    if (!ds.active() || ds.isEmpty())
        return 0;
    // the rows repeat each person once per packaging unit; the person's balance counts once
    const data::DataPacket rows = ds.data();
    const int k = rows.indexOf(QStringLiteral("Saldo")), pessoa = rows.indexOf(QStringLiteral("CodigoDoResponsavel"));
    QSet<QString> vistos;
    double s = 0;
    for (const auto &r : rows.rows)
        if (k >= 0 && !vistos.contains(r.value(pessoa).toString().trimmed())) {
            vistos.insert(r.value(pessoa).toString().trimmed());
            s += r.value(k).toDouble();
        }
    return s;
}

// The server is asked while paletesImpressos builds its list, before the preview opens, so an
// error gives a message and no half-filled report.
void TForm_ProdutoConsulta::imprimirPosicoes()
{
    if (codigoDoProduto().isEmpty())
        return;
    try {
        print::previewPages(PaginasDasPosicoes(produtoImpresso(), paletesImpressos(), QDateTime::currentDateTime()));
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

// Fetches the smallest and largest packaging afresh and leaves each one empty when its query has
// no row. EtiquetaDoProduto then decides which parts to draw.
void TForm_ProdutoConsulta::imprimirEtiqueta()
{
    const QString produto = codigoDoProduto();
    if (produto.isEmpty())
        return;
    try {
        const data::Params p0{parametroDoProduto("P0", produto)};
        const data::DataPacket menor = registers::consulta(m_logistica, QString::fromUtf8(sql::MenorUnidadeDaEtiqueta), p0);
        const data::DataPacket maior = registers::consulta(m_logistica, QString::fromUtf8(sql::MaiorUnidadeDaEtiqueta), p0);
        std::optional<EmbalagemDaEtiqueta> m, M;
        // Here column 0 is the unit and column 1 the contents. The factor is set to 1 for the
        // smallest unit, and the label does not read it.
        if (!menor.rows.isEmpty())
            m = EmbalagemDaEtiqueta{textoDaLinha(menor, 0, 0), textoDaLinha(menor, 0, 1), 1};
        // This query has another column order: the factor is in 0, the contents in 1 and the unit
        // in 2. The reads must not be made alike.
        if (!maior.rows.isEmpty())
            M = EmbalagemDaEtiqueta{textoDaLinha(maior, 0, 2), textoDaLinha(maior, 0, 1), maior.rows.first().value(0).toDouble()};
        print::previewPages(EtiquetaDoProduto(produtoImpresso(), m, M));
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

// Needs no handler for remote errors, since it uses only data already loaded and the date read in
// the constructor.
void TForm_ProdutoConsulta::imprimirIdentificacao()
{
    if (codigoDoProduto().isEmpty())
        return;
    print::previewPages(IdentificacaoDoProduto(produtoImpresso(), m_dataDoServidor));
}

// Opens the card for the current product and waits until it is closed. The period ends today by
// the workstation's clock.
void TForm_ProdutoConsulta::abrirFicha()
{
    if (codigoDoProduto().isEmpty())
        return;
    auto *ficha = new TForm_FichaDoProduto(this, QDate::currentDate(), this);
    // Stored before the dialog starts running, so that the destructor can find and reject it if
    // the search form goes away meanwhile.
    Ficha = ficha;
    ui::runModal(*ficha);
    // The dialog is a child of this form, so without the delete each closed card would stay in
    // memory until the form itself went.
    delete Ficha.data();
}

// F9 and F10 browse the products found. Ctrl+K is consumed even when no capture hook is installed,
// and other keys go to the base class.
void TForm_ProdutoConsulta::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F9) {
        ClientDataSet_Produto->prior();
        return;
    }
    if (e->key() == Qt::Key_F10) {
        ClientDataSet_Produto->next();
        return;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        if (ui::screenHooks().capture)
            ui::screenHooks().capture(this, objectName() + QStringLiteral(" - ") + windowTitle());
        return;
    }
    QWidget::keyPressEvent(e);
}

// Holds the period and movement type for the card. It keeps a pointer to the search form without
// owning it, and needs that form alive for its product, balances and connections.
TForm_FichaDoProduto::TForm_FichaDoProduto(TForm_ProdutoConsulta *consulta, const QDate &hoje, QWidget *parent)
    : QDialog(parent), m_consulta(consulta)
{
    setObjectName(QLatin1String(NomeDaFichaDoProduto));
    setWindowTitle(QStringLiteral("Ficha do Produto"));
    auto *f = new QFormLayout(this);
    m_periodo = new shell::PainelDePesquisa(this);
    f->addRow(utfDoProduto("Período"), m_periodo->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final", utfDoProduto("Até")));
    DateTimePicker_Inicial = m_periodo->inicio;
    DateTimePicker_Final = m_periodo->fim;
    // The default period covers the 30 days before the given day, plus that day itself.
    DateTimePicker_Inicial->setDate(hoje.addDays(-30));
    DateTimePicker_Final->setDate(hoje);
    ComboBox_Movimento = new QComboBox(this);
    ComboBox_Movimento->setObjectName(QStringLiteral("ComboBox_Movimento"));
    ComboBox_Movimento->addItems({QStringLiteral("TODOS"), QStringLiteral("DEVOLUCAO NOTA FISCAL"), QStringLiteral("NOTA FISCAL CANCELADA"),
                                  QStringLiteral("NOTA FISCAL DE ENTRADA"), QStringLiteral("NOTA FISCAL DE SAIDA")});
    f->addRow(QStringLiteral("Movimento"), ComboBox_Movimento);
    auto *botoes = new QHBoxLayout;
    Button_Imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    Button_Imprimir->setObjectName(QStringLiteral("Button_Imprimir"));
    Button_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    botoes->addStretch(1);
    botoes->addWidget(Button_Imprimir);
    botoes->addWidget(Button_Fechar);
    f->addRow(botoes);
    connect(Button_Imprimir, &QPushButton::clicked, this, &TForm_FichaDoProduto::imprimir);
    connect(Button_Fechar, &QPushButton::clicked, this, &QDialog::reject);
}

// Collects everything the card prints, or returns nothing when the period has no movement. Errors
// from the queries go up to imprimir(), except the one for the time.
std::optional<FichaImpressa> TForm_FichaDoProduto::ficha() const
{
    remote::ConnectionBroker *b = m_consulta->logistica();
    const QString produto = m_consulta->codigoDoProduto();
    // The first entry, or none selected, becomes % and matches all types. Other captions are
    // escaped, so they match only as written.
    const QString tipo = ComboBox_Movimento->currentIndex() <= 0 ? QStringLiteral("%") : shell::EscapaLike(ComboBox_Movimento->currentText());
    data::Params p{parametroDoProduto("Produto", produto), parametroDoProduto("TipoMovimento", tipo)};
    // Adds the start and end of the period under the names the statement expects.
    p += m_periodo->parametros({}, QStringLiteral("DataIni"), QStringLiteral("DataFim"));
    const data::DataPacket movs = registers::consulta(b, QString::fromUtf8(sql::MovimentosDaFicha), p);
    // Checked before the remaining queries, so an empty period costs a single trip to the server.
    if (movs.rows.isEmpty())
        return std::nullopt;
    FichaImpressa f;
    const ProdutoImpresso pr = m_consulta->produtoImpresso();
    f.codigoDoProdutoCliente = pr.codigoDoProdutoCliente;
    f.descricao = pr.descricao;
    f.saldoDeposito = pr.saldoDeposito;
    // Comes from the rows already loaded on the search form, as does the depot balance; the
    // general balance and the factor are queried again here.
    f.saldoResponsavel = m_consulta->saldoDoResponsavel();
    // The time printed on the card comes from the licence connection. If that fails, the
    // workstation's clock is good enough, and the card still prints.
    try {
        f.agora = registers::DataHoraDoServidor(m_consulta->licenca());
    } catch (const data::RemoteError &) {
        f.agora = QDateTime::currentDateTime();
    }
    const data::Params p0{parametroDoProduto("P0", produto)};
    const data::DataPacket fator = registers::consulta(b, QString::fromUtf8(sql::MaiorFatorDoProduto), p0);
    // No packaging row gives factor 0, which the card prints as "0".
    f.fator = fator.rows.isEmpty() ? 0 : fator.rows.first().value(0).toDouble();
    const data::DataPacket saldo = registers::consulta(b, QString::fromUtf8(sql::SaldoGeralDoProduto), {parametroDoProduto("CodigoDoProduto", produto)});
    const int k = saldo.indexOf(QStringLiteral("Saldo"));
    f.saldoDoProduto = saldo.rows.isEmpty() || k < 0 ? 0 : saldo.rows.first().value(k).toDouble();
    // Finds the columns by name, so the statement may list them in another order without mixing up
    // the values below.
    const auto col = [&](const char *c) { return movs.indexOf(QLatin1String(c)); };
    for (const auto &r : movs.rows)
        f.movimentos.append({r.value(col("DataHora")).toDateTime(), r.value(col("EntradaSaida")).toString().trimmed(),
                             r.value(col("Historico")).toString().trimmed(), r.value(col("UnidadeMovimentada")).toString().trimmed(),
                             r.value(col("QuantidadeMovimentada")).toDouble(), r.value(col("Quantidade")).toDouble(), r.value(col("Saldo")).toDouble()});
    return f;
}

// Separates two outcomes that print nothing: a period without movements is only information, while
// a remote error is shown as an error. The dialog stays open in both cases, so the period can be
// changed.
void TForm_FichaDoProduto::imprimir()
{
    try {
        const std::optional<FichaImpressa> f = ficha();
        if (!f) {
            ui::messageBox(utfDoProduto("Não há movimento para este período"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
            return;
        }
        print::previewPages(PaginasDaFicha(*f));
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

} // namespace cv::warehouse
