// The product search on the demo, on each engine: the five kinds (a part of the description, the
// bar code of a secondary packaging), the depot balance in minimum units, the pallet's client
// batch through the server (a batch still null, a pallet of another branch refused), the card
// over a period; and the printouts' pages at their columns and lines.
#include "warehouse/products/ProdutoConsulta.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QComboBox>
#include <QDateEdit>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;

namespace {

QString utfDaConsulta(const char *s) { return QString::fromUtf8(s); }

// A page of -1 means the text was not drawn, so comparing pagina with 0 or more is a test of
// presence.
struct TextoNaPagina {
    int pagina = -1;
    double coluna = -1, linha = -1;   // millimetres over the line step of 4
};

// Where `texto` is drawn: the page, the column (mm) and the line (baseline / 4).
TextoNaPagina ondeEsta(const print::PageDocument &d, const QString &texto, int ocorrencia = 0)
{
    // The countdown sits last in the condition and so runs only on a match: ocorrencia 4 skips
    // four equal texts and returns the fifth. Pages are searched in order, so the numbering runs
    // across the whole document.
    for (int p = 0; p < d.pages.size(); ++p)
        for (const print::PageItem &i : d.pages[p].items)
            if (i.kind == print::PageItem::Kind::Text && i.text == texto && ocorrencia-- == 0)
                return {p, i.rectMm.left(), i.rectMm.top() / 4.0};
    return {};
}

// Looks at every equal text on the page instead of the first, which matters for figures that may
// be printed in more than one place. The tolerance of qFuzzyCompare is relative, so it suits
// non-zero positions like those passed here. A page that does not exist yields false.
bool estaEm(const print::PageDocument &d, const QString &texto, int pagina, double linha, double coluna)
{
    for (const print::PageItem &i : d.pages.value(pagina).items)
        if (i.kind == print::PageItem::Kind::Text && i.text == texto && qFuzzyCompare(i.rectMm.left(), coluna) && qFuzzyCompare(i.rectMm.top(), linha * 4))
            return true;
    return false;
}

// Counts items whose whole text is equal, not texts that contain it; a page that does not exist
// counts 0.
int quantasVezes(const print::PageDocument &d, const QString &texto, int pagina)
{
    int n = 0;
    for (const print::PageItem &i : d.pages.value(pagina).items)
        n += i.kind == print::PageItem::Kind::Text && i.text == texto;
    return n;
}

struct ProdutoConsulta : ::testing::Test {
    ProdutoConsulta() : banco("cvpco_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        logistica = &f->broker(remote::identity::Logistica);
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
        // The hook is global to the process, so the previous one is kept and put back in the
        // destructor. Pages sent to preview are collected in vistas.
        anterior = print::setPagePreviewHook([this](const print::PageDocument &d) { vistas << d; });
    }
    // The order matters: the hook captures this fixture, so it is withdrawn first. The form then
    // goes, and deferred deletions are flushed while the server fixture and the sink still exist.
    ~ProdutoConsulta() override
    {
        print::setPagePreviewHook(anterior);
        delete tela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // tipo is an index in the search combo box. The search goes through the button's click, so the
    // button's connection is tested along with the search itself.
    warehouse::TForm_ProdutoConsulta &abre(int tipo, const QString &texto)
    {
        tela = new warehouse::TForm_ProdutoConsulta(logistica, &f->broker(remote::identity::Licenca));
        tela->ComboBox_Consulta->setCurrentIndex(tipo);
        tela->Edit_Consulta->setText(texto);
        tela->Button_Pesquisar->click();
        return *tela;
    }
    // Stores a pallet directly in the table. Without loteDeOrigem the column receives a real SQL
    // null, not an empty text, which the batch test needs. The position is always taken from
    // branch 01, even for a pallet of another branch.
    void palete(const char *filial, const char *produto, const char *lote, double saldo, const char *unidade, const char *loteDeOrigem = nullptr)
    {
        f->connection()->exec(QStringLiteral("Insert into PRODUTOESTOQUELOTE (Filial, CodigoDoProduto, Lote, Localizacao, Saldo, Unidade, LoteDeOrigem) "
                                             "values (:F, :P, :L, (Select Min(CodigoDeLocalizacao) From LOCALIZACAO where Filial = '01'), :S, :U, :O)"),
                              {data::Param{QStringLiteral("F"), QLatin1String(filial)}, data::Param{QStringLiteral("P"), QLatin1String(produto)},
                               data::Param{QStringLiteral("L"), QLatin1String(lote)}, data::Param{QStringLiteral("S"), saldo, data::FieldType::Float},
                               data::Param{QStringLiteral("U"), QLatin1String(unidade)},
                               data::Param{QStringLiteral("O"), loteDeOrigem ? QVariant(QLatin1String(loteDeOrigem)) : QVariant()}});
    }
    // A null batch reads as an empty text here; blanks around the value are trimmed.
    QString loteDeOrigem(const char *filial, const char *lote)
    {
        return f->connection()
            ->scalar(QStringLiteral("Select LoteDeOrigem From PRODUTOESTOQUELOTE where Filial = '%1' and Lote = '%2'").arg(QLatin1String(filial), QLatin1String(lote)))
            .toString()
            .trimmed();
    }
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    remote::ConnectionBroker *logistica = nullptr;
    ui::RecordingMessageSink sink;
    print::PagePreviewHook anterior;
    QList<print::PageDocument> vistas;
    // The pointer clears itself when the form is deleted, so a test may delete the form early and
    // the destructor then deletes null, which does nothing.
    QPointer<warehouse::TForm_ProdutoConsulta> tela;
};

TEST_F(ProdutoConsulta, cadaTipoDeBuscaEncontraOProdutoDaFilial)
{
    CV_REQUIRE_ENGINE();
    const struct {
        int tipo;
        const char *texto;
        const char *produto;   // null: not found
    } casos[] = {
        {0, "PAR-10", "0000000001"},
        {0, "PAR", nullptr},                       // the client's code whole, not a part of it
        {1, "METPAUAC0001", "0000000002"},
        {3, "17891234567892", "0000000001"},       // the box's bar code, not the product's first packaging
        {3, "7891234567901", "0000000002"},
        {4, "XTAVADO 10", "0000000001"},           // anywhere in the description
        {4, "100%", nullptr},                      // a typed wildcard is a character
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        sink.clear();
        warehouse::TForm_ProdutoConsulta &t = abre(c.tipo, QLatin1String(c.texto));
        EXPECT_EQ(t.codigoDoProduto(), c.produto ? QLatin1String(c.produto) : QString());
        EXPECT_EQ(sink.texts(), c.produto ? QStringList{} : QStringList{utfDaConsulta("Produto não encontrado")});
        // The form is never shown, so isVisible would be false in every case; isVisibleTo asks
        // whether the photo would appear if the form were shown.
        EXPECT_EQ(t.Image_Foto->isVisibleTo(&t), c.produto != nullptr) << "the photo waits for a product";
        // The form is deleted in each round, so the next case starts on a new one with nothing
        // left from this search.
        delete tela.data();
    }
}

// The depot balance counts every pallet in minimum units: boxes through the packaging's factor,
// a unit without packaging as one; a product with no pallet shows 0.
TEST_F(ProdutoConsulta, saldoDoDepositoNaMenorUnidade)
{
    CV_REQUIRE_ENGINE();
    // In minimum units: 2 boxes x 100 = 200, 30 loose pieces = 30, and 5 FD, a unit without
    // packaging, count as 5. The total is 235, the same as the person's balance stored below.
    palete("01", "0000000001", "P1", 2, "CX");
    palete("01", "0000000001", "P2", 30, "PC");
    palete("01", "0000000001", "P3", 5, "FD");
    palete("01", "0000000001", "P4", 0, "CX");   // gone: not shown, not counted
    f->connection()->exec(QStringLiteral("Insert into PRODUTOESTOQUERESPONSAVEL (Filial, Cnpj, CodigoDoProduto, CodigoDoResponsavel, Saldo, Base) "
                                         "values ('01', '61.234.567/0001-17', '0000000001', '000001', 235, 'NAO')"));
    warehouse::TForm_ProdutoConsulta &t = abre(0, QStringLiteral("PAR-10"));
    // The product has two packagings, so the person's row comes back twice. Adding up the rows
    // would give 470 instead of 235.
    EXPECT_EQ(t.ClientDataSet_Responsavel->recordCount(), 2) << "the person once per packaging unit";
    EXPECT_DOUBLE_EQ(t.saldoDoResponsavel(), 235) << "but the person's balance once";
    EXPECT_EQ(t.Edit_SaldoDeposito->text(), QStringLiteral("235"));
    EXPECT_EQ(t.ClientDataSet_Lote->recordCount(), 3);
    // CX, PC and FD make three totals; the empty P4 adds neither a pallet nor a unit.
    EXPECT_EQ(t.ClientDataSet_SaldoUnidade->recordCount(), 3) << "one total per unit";
    EXPECT_EQ(t.Edit_TipoDeMaterial->text(), QStringLiteral("MATERIA PRIMA"));
    EXPECT_EQ(t.Edit_Grupo->text(), QStringLiteral("PARAFUSOS")) << "the product's own group, not its path";
    EXPECT_GT(t.ClientDataSet_ItensDaPosicao->recordCount(), 0) << "the current pallet's position items";

    warehouse::TForm_ProdutoConsulta &kit = abre(0, QStringLiteral("KIT-FIX"));
    // A product without pallets must show the figure 0, not a blank field.
    EXPECT_EQ(kit.Edit_SaldoDeposito->text(), QStringLiteral("0"));
    EXPECT_EQ(kit.ClientDataSet_Lote->recordCount(), 0);
}

// The client batch goes through the server: a pallet whose batch is still null takes one (the
// old inequality left it null for good), a pallet the branch does not hold is refused and said.
TEST_F(ProdutoConsulta, loteDoClienteGravadoPeloServidorSoNaFilial)
{
    CV_REQUIRE_ENGINE();
    // A1 is stored with a null batch and B1, in branch 02, with one already filled in. The screen
    // lists both pallets although the session's branch is 01.
    palete("01", "0000000001", "A1", 1, "CX");
    palete("02", "0000000001", "B1", 1, "CX", "ORIGINAL");
    warehouse::TForm_ProdutoConsulta &t = abre(0, QStringLiteral("PAR-10"));
    ASSERT_EQ(t.ClientDataSet_Lote->recordCount(), 2);
    // The order of the rows is not assumed: the loop moves the current record, counted from 1,
    // until it rests on the pallet of branch 01. The save button below acts on that current
    // record.
    for (int linha = 1; linha <= 2; ++linha) {
        t.ClientDataSet_Lote->setRecNo(linha);
        if (t.ClientDataSet_Lote->fieldByName(QStringLiteral("Filial"))->asString().trimmed() == u"01")
            break;
    }
    sink.clear();
    t.Edit_LoteDeOrigem->setText(QStringLiteral("LC-778"));
    t.Button_GravarLoteOrigem->click();
    EXPECT_EQ(sink.texts(), QStringList{utfDaConsulta("Alteração efetuada")});
    EXPECT_EQ(loteDeOrigem("01", "A1"), QStringLiteral("LC-778"));

    // The same walk, now stopping on the pallet of branch 02, which the session may see but not
    // change.
    for (int linha = 1; linha <= 2; ++linha) {
        t.ClientDataSet_Lote->setRecNo(linha);
        if (t.ClientDataSet_Lote->fieldByName(QStringLiteral("Filial"))->asString().trimmed() == u"02")
            break;
    }
    sink.clear();
    t.Edit_LoteDeOrigem->setText(QStringLiteral("TROCADO"));
    t.Button_GravarLoteOrigem->click();
    ASSERT_EQ(sink.texts().size(), 1);
    EXPECT_TRUE(sink.texts().first().contains(utfDaConsulta("não encontrado nesta filial"))) << sink.texts().first().toStdString();
    // The message alone would not prove the refusal, so the stored batch is read back and must be
    // unchanged.
    EXPECT_EQ(loteDeOrigem("02", "B1"), QStringLiteral("ORIGINAL"));
}

// The card reads the period with its last day whole and the chosen kind; an empty period is said.
TEST_F(ProdutoConsulta, fichaDoPeriodoComOUltimoDiaInteiro)
{
    CV_REQUIRE_ENGINE();
    auto c = f->connection();
    // Dates are relative to today because the card opens with a period starting 30 days ago. The
    // movement of 40 days ago falls outside it, and the one at 23:30 today is found only if the
    // last day counts to its end.
    const QDate hoje = QDate::currentDate();
    const struct {
        const char *seq, *es, *tipo;
        QDateTime quando;
        double qtd, saldo;
    } movs[] = {
        {"0000000001", "ENTRADA", "NOTA FISCAL DE ENTRADA", QDateTime(hoje.addDays(-40), QTime(9, 0)), 100, 100},   // before the period
        {"0000000002", "ENTRADA", "NOTA FISCAL DE ENTRADA", QDateTime(hoje.addDays(-10), QTime(9, 0)), 10, 110},
        {"0000000003", "SAIDA", "NOTA FISCAL DE SAIDA", QDateTime(hoje, QTime(23, 30)), 4, 106},
    };
    for (const auto &m : movs)
        c->exec(QStringLiteral("Insert into ProdutoSaldoMov (CodigoDoProduto, Sequencia, EntradaSaida, TipoDeMovimento, Data, DataHora, "
                               "QuantidadeMovimentada, UnidadeMovimentada, Quantidade, Unidade, Saldo, Historico) "
                               "values ('0000000001', :S, :E, :T, :D, :D, :Q, 'PC', :Q, 'PC', :Saldo, 'MOV')"),
                {data::Param{QStringLiteral("S"), QLatin1String(m.seq)}, data::Param{QStringLiteral("E"), QLatin1String(m.es)},
                 data::Param{QStringLiteral("T"), QLatin1String(m.tipo)}, data::Param{QStringLiteral("D"), m.quando, data::FieldType::DateTime},
                 data::Param{QStringLiteral("Q"), m.qtd, data::FieldType::Float}, data::Param{QStringLiteral("Saldo"), m.saldo, data::FieldType::Float}});
    warehouse::TForm_ProdutoConsulta &t = abre(0, QStringLiteral("PAR-10"));
    // All kinds give two movements and an opening balance of 110 - 10 = 100. Exits alone give one,
    // and an exit is added back: 106 + 4 = 110. The last kind has no movement in the period.
    const struct {
        int movimento;
        int quantos;   // -1: none, said
        double inicial;
    } casos[] = {{0, 2, 100}, {4, 1, 110}, {1, -1, 0}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.movimento);
        vistas.clear();
        sink.clear();
        // The runner takes the place of the modal loop: clicking Button_Ficha below calls this
        // lambda with the card's dialog. It has to be in scope before that click.
        ui::ScopedModalRunner ficha([&](QDialog &d) {
            auto &fi = static_cast<warehouse::TForm_FichaDoProduto &>(d);
            EXPECT_EQ(fi.DateTimePicker_Inicial->date(), hoje.addDays(-30));
            fi.ComboBox_Movimento->setCurrentIndex(k.movimento);
            const auto lida = fi.ficha();
            EXPECT_EQ(lida ? int(lida->movimentos.size()) : -1, k.quantos);
            if (lida)
                EXPECT_DOUBLE_EQ(warehouse::SaldoAnteriorDaFicha(lida->movimentos.first()), k.inicial);
            // Printing comes after the direct call to ficha. On an empty period both find nothing,
            // yet exactly one message is expected in the end.
            fi.Button_Imprimir->click();
            return int(QDialog::Rejected);
        });
        t.Button_Ficha->click();
        EXPECT_EQ(vistas.size(), k.quantos < 0 ? 0 : 1);
        EXPECT_EQ(sink.texts(), k.quantos < 0 ? QStringList{utfDaConsulta("Não há movimento para este período")} : QStringList{});
        EXPECT_TRUE(t.Ficha.isNull()) << "the card is freed once closed";
    }
}

TEST(EtiquetaDoProduto, valorDaMenorUnidade)
{
    // The leading number is divided by the factor: 100 / 100 = 1 and 24 UN / 4 = 6. A text without
    // a number gives 0, and so does a factor of 0.4, where plain division would give 60. Only the
    // first ten characters count, so 12345678901 becomes 1234567890.
    const struct {
        const char *conteudo;
        double fator, valor;
    } casos[] = {{"100", 100, 1}, {"24 UN", 4, 6}, {"CAIXA", 12, 0}, {"24", 0.4, 0}, {"12345678901", 1, 1234567890}, {"", 5, 0}};
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(warehouse::ValorDaEtiqueta(QLatin1String(c.conteudo), c.fator), c.valor) << c.conteudo;
}

// The label's columns follow the lengths of what they print; no largest unit gives "=0".
TEST(EtiquetaDoProduto, colunasPeloComprimentoESemMaiorUnidade)
{
    warehouse::ProdutoImpresso p;
    p.codigoDoProdutoCliente = QStringLiteral("AB123");
    p.lastro = 12;
    // The second argument is the minimum unit and the third the largest, absent here. That is why
    // the label reads PC=0 and its factor is 0.
    const print::PageDocument d = warehouse::EtiquetaDoProduto(p, warehouse::EmbalagemDaEtiqueta{QStringLiteral("PC"), QStringLiteral("1"), 1}, std::nullopt);
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_TRUE(d.setup.landscape);
    const TextoNaPagina codigo = ondeEsta(d, QStringLiteral("AB123"));
    // The column moves left as the code grows: five characters start at 44 and the six of ABCDEF,
    // further down, at 36.
    EXPECT_DOUBLE_EQ(codigo.coluna, 44);
    EXPECT_DOUBLE_EQ(codigo.linha, 11);
    EXPECT_EQ(quantasVezes(d, QStringLiteral("AB123"), 0), 4) << "twice large, once in each box";
    const TextoNaPagina lastro = ondeEsta(d, QStringLiteral("L=12"));
    EXPECT_DOUBLE_EQ(lastro.coluna, 138);
    EXPECT_DOUBLE_EQ(lastro.linha, 26);
    const TextoNaPagina menor = ondeEsta(d, QStringLiteral("PC=0"));
    EXPECT_DOUBLE_EQ(menor.coluna, 18);
    EXPECT_GE(ondeEsta(d, QStringLiteral("FATOR: = 0")).pagina, 0);

    p.codigoDoProdutoCliente = QStringLiteral("ABCDEF");
    p.lastro = 0;
    // Now the minimum unit is the one missing and lastro is 0, so both boxes disappear and only
    // the two large prints of the code remain.
    const print::PageDocument seis = warehouse::EtiquetaDoProduto(p, std::nullopt, warehouse::EmbalagemDaEtiqueta{QStringLiteral("CX"), QStringLiteral("100"), 100});
    EXPECT_DOUBLE_EQ(ondeEsta(seis, QStringLiteral("ABCDEF")).coluna, 36);
    EXPECT_EQ(quantasVezes(seis, QStringLiteral("ABCDEF"), 0), 2) << "no minimum unit, no lastro: no boxes";
}

TEST(IdentificacaoDoProduto, anoDoServidorEFotoNoRetangulo)
{
    warehouse::ProdutoImpresso p;
    p.codigoDoProdutoCliente = QStringLiteral("PAR-10");
    p.descricao = QString(40, u'D');
    p.fantasia = QStringLiteral("METAIS PAULISTAS LTDA");
    p.foto = QImage(10, 10, QImage::Format_RGB32);
    p.foto.fill(Qt::red);
    const print::PageDocument d = warehouse::IdentificacaoDoProduto(p, QDate(2031, 5, 2));
    ASSERT_EQ(d.pages.size(), 1);
    // The 31 comes from the date passed in, in 2031, and not from the machine's clock.
    const QString controle = QStringLiteral("DATA:   ____/____/31    PICKING   QTDE:_______   SALDO:_______   SEPARADOR: _______________ ");
    EXPECT_EQ(quantasVezes(d, controle, 0), 5);
    // Occurrence 4 is the fifth and last of the control lines, counted from 0.
    EXPECT_DOUBLE_EQ(ondeEsta(d, controle, 4).linha, 49);
    EXPECT_GE(ondeEsta(d, QString(34, u'D')).pagina, 0) << "the description cut at 34";
    EXPECT_GE(ondeEsta(d, QStringLiteral("METAIS PAULISTA")).pagina, 0) << "the trade name cut at 15";
    bool foto = false;
    for (const print::PageItem &i : d.pages[0].items)
        if (i.kind == print::PageItem::Kind::Image)
            foto = i.rectMm == QRectF(QPointF(218, 48), QPointF(278, 112));
    EXPECT_TRUE(foto);
}

TEST(PosicoesDoProduto, umPaletePorLinhaAteASetentaEEnderecosEmSequencia)
{
    warehouse::ProdutoImpresso p;
    QList<warehouse::PaleteImpresso> paletes;
    for (int i = 0; i < 58; ++i)
        paletes.append({QStringLiteral("ETQ%1").arg(i, 3, 10, QLatin1Char('0')), i == 0 ? QString() : QStringLiteral("LC%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("010101"), QString(), {}, 3, {QStringLiteral("RUA 01"), QStringLiteral("PREDIO 02")}});
    const print::PageDocument d = warehouse::PaginasDasPosicoes(p, paletes, QDateTime(QDate(2026, 12, 31), QTime(8, 0)));
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_DOUBLE_EQ(ondeEsta(d, QStringLiteral("ETQ000")).linha, 14) << "no client batch: the pallet label";
    EXPECT_EQ(ondeEsta(d, QStringLiteral("LC056")).pagina, 0);
    EXPECT_DOUBLE_EQ(ondeEsta(d, QStringLiteral("LC056")).linha, 70);
    EXPECT_EQ(ondeEsta(d, QStringLiteral("LC057")).pagina, 1);
    EXPECT_DOUBLE_EQ(ondeEsta(d, QStringLiteral("LC057")).linha, 14);
    EXPECT_DOUBLE_EQ(ondeEsta(d, QStringLiteral("RUA 01")).coluna, 140);
    // Each address part starts after the one before it: 140, plus the 6 characters of RUA 01, plus
    // a gap of 15, gives 161.
    EXPECT_DOUBLE_EQ(ondeEsta(d, QStringLiteral("PREDIO 02")).coluna, 140 + 6 + 15);
}

// Builds n entries one minute apart with consistent balances. The first brings in 10 and leaves
// 30, so the opening balance is 20; each later one adds 1 to both quantity and balance.
std::vector<warehouse::MovimentoDaFicha> movimentos(int n)
{
    std::vector<warehouse::MovimentoDaFicha> l;
    double saldo = 30;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            saldo += 1;
        l.push_back({QDateTime(QDate(2026, 12, 1), QTime(8, 0)).addSecs(i * 60), QStringLiteral("ENTRADA"), QStringLiteral("MOV %1").arg(i), QStringLiteral("PC"),
                     i == 0 ? 10.0 : 1.0, i == 0 ? 10.0 : 1.0, saldo});
    }
    return l;
}

// The card opens at the first movement's balance without it, marks a stored balance that does
// not follow and keeps its summary on the page where the movements end, also on line 50.
TEST(FichaDoProduto, saldoInicialMarcaEResumoNaPaginaDoFim)
{
    const struct {
        int movimentos, paginas, linhaDoResumo;
    } casos[] = {{40, 1, 52}, {41, 2, 13}, {3, 1, 15}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.movimentos);
        warehouse::FichaImpressa f;
        const auto l = movimentos(c.movimentos);
        f.movimentos = QList<warehouse::MovimentoDaFicha>(l.begin(), l.end());
        // The second movement now holds 36 where 31 follows from the first. The third still holds
        // 32, which would look wrong beside 36, so a single mark shows that the check carries its
        // own running balance instead of the stored one.
        f.movimentos[1].saldo += 5;   // stored wrong
        const print::PageDocument d = warehouse::PaginasDaFicha(f);
        ASSERT_EQ(d.pages.size(), c.paginas);
        EXPECT_TRUE(d.setup.landscape);
        EXPECT_EQ(d.setup.title, QStringLiteral("Relatorio - Ficha de Produto"));
        EXPECT_EQ(ondeEsta(d, QStringLiteral("SALDO ANTERIOR:")).pagina, 0);
        // Figures are right-aligned to ten characters, so the text searched for is eight blanks
        // and 20.
        EXPECT_EQ(ondeEsta(d, QStringLiteral("        20"), 0).pagina, 0) << "30 stored after an entry of 10";
        EXPECT_DOUBLE_EQ(ondeEsta(d, QStringLiteral("        20")).coluna, 268);
        EXPECT_EQ(quantasVezes(d, QStringLiteral("x"), 0), 1) << "only the wrong one is marked";
        EXPECT_DOUBLE_EQ(ondeEsta(d, QStringLiteral("x")).linha, 12);
        const TextoNaPagina inicial = ondeEsta(d, QStringLiteral("Inicial"));
        EXPECT_EQ(inicial.pagina, c.paginas - 1);
        EXPECT_DOUBLE_EQ(inicial.linha, c.linhaDoResumo);
        // With three movements this is 20 + 10 + 2 = 32. The altered stored balance must not reach
        // the summary, which works from quantities.
        const double fim = 20 + 10 + (c.movimentos - 1);
        // estaEm is used because the same figure may also stand on a movement's line, where a
        // search for the first match would stop.
        EXPECT_TRUE(estaEm(d, QStringLiteral("%1").arg(fim, 10, 'f', 0), c.paginas - 1, c.linhaDoResumo, 268)) << "S0 + entries - exits";
        EXPECT_TRUE(estaEm(d, QStringLiteral("%1").arg(10.0 + (c.movimentos - 1), 10, 'f', 0), c.paginas - 1, c.linhaDoResumo, 225)) << "the entries";
    }
}

} // namespace
