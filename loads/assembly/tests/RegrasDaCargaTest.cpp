// The tree-path routine over an in-memory tree, and the checks before a load's delivery list.
#include "loads/assembly/CaminhoNaArvore.h"
#include "loads/assembly/RegrasDaCarga.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

using namespace cv::loads;

namespace {

// Runs the tree-path routine on a small tree held in memory, and the two sets of checks on plain
// structures, so neither needs a window or a database. ArvoreDeTeste supplies the operations that
// procuraFilho and adicionaCaminho call, and keeps its nodes open to the tests, which then walk
// them to see texts, icons, data and order. The checks return a message, empty when the load may
// go on, and their cases sit in tables run by one loop each.
struct NoDeTeste {
    QString texto;
    QVariant dado;
    int icone = 0;
    // Each parent owns its children through pointers, so a node keeps its address when the vector
    // grows or is sorted. Handles given out earlier stay valid for that reason.
    std::vector<std::unique_ptr<NoDeTeste>> filhos;
};

// A handle is the address of a node, and nullptr stands for the root, which has no handle of its
// own.
class ArvoreDeTeste : public ArvoreDeCaminhos {
public:
    QList<No> filhos(No pai) const override
    {
        QList<No> out;
        for (const auto &f : de(pai).filhos)
            out << f.get();
        return out;
    }
    // Casts the handle directly, so it needs a real node; nullptr is accepted only by the methods
    // that go through de().
    QString texto(No no) const override { return static_cast<NoDeTeste *>(no)->texto; }
    No adiciona(No pai, const QString &texto, const QVariant &dado, int icone) override
    {
        auto novo = std::make_unique<NoDeTeste>();
        novo->texto = texto;
        novo->dado = dado;
        novo->icone = icone;
        // Taken before the move, since novo is empty afterwards and the handle must still be
        // returned.
        No n = novo.get();
        de(pai).filhos.push_back(std::move(novo));
        // Lets a test prove that a repeated path created nothing.
        ++adicionados;
        return n;
    }
    // Sorts one level by text, moving the owning pointers and not the nodes themselves.
    void ordenaFilhos(No pai) override
    {
        auto &f = de(pai).filhos;
        std::sort(f.begin(), f.end(), [](const auto &a, const auto &b) { return a->texto < b->texto; });
    }
    // The one place where nullptr becomes the root. It is const so that filhos() can use it, yet
    // adiciona() and ordenaFilhos() need a node they can change, hence the cast.
    NoDeTeste &de(No n) const { return n ? *static_cast<NoDeTeste *>(n) : const_cast<NoDeTeste &>(raiz); }
    NoDeTeste raiz;
    int adicionados = 0;
};

} // namespace

TEST(CaminhoNaArvore, procuraFilhoSemOsTotaisEComBrancos)
{
    ArvoreDeTeste a;
    a.adiciona(nullptr, QStringLiteral("0 - EM ATRASO"), {}, 1);
    // The text has 8 + 52 = 60 characters. The comparison drops the last 52, which leaves "1 -
    // HOJE", the text searched for.
    auto *comTotais = a.adiciona(nullptr, QStringLiteral("1 - HOJE") + QString(52, u'9'), {}, 1);
    // At 18 characters this text is too short to be cut, so the match depends on ignoring the
    // blanks at its end. The third search below has blanks around its own text as well.
    auto *comBrancos = a.adiciona(nullptr, QStringLiteral("2 - POSTERIORES   "), {}, 1);
    EXPECT_EQ(procuraFilho(a, nullptr, QStringLiteral("1 - HOJE")), comTotais);
    EXPECT_EQ(procuraFilho(a, nullptr, QStringLiteral("2 - POSTERIORES")), comBrancos);
    EXPECT_EQ(procuraFilho(a, nullptr, QStringLiteral("  2 - POSTERIORES ")), comBrancos);
    EXPECT_EQ(procuraFilho(a, nullptr, QStringLiteral("3 - OUTRO")), nullptr);
    // 52 characters or fewer are compared whole: a short text is not cut
    EXPECT_EQ(textoComparado(QString(52, u'A')), QString(52, u'A'));
    EXPECT_EQ(textoComparado(QStringLiteral("X") + QString(52, u'A')), QStringLiteral("X"));
}

TEST(CaminhoNaArvore, cincoNiveisUmaVezComIconesDeUmACinco)
{
    ArvoreDeTeste a;
    const QStringList caminho{QStringLiteral("0 - EM ATRASO"), QStringLiteral("GRUPO NAO ESPECIFICADO"), QStringLiteral("LOJA CENTRO"),
                              QStringLiteral("18/12/2026 (Sexta-feira)"), QStringLiteral("[17/12/2026] NF:123")};
    // Five texts make five nested nodes. The value 42 belongs to the last level alone; the four
    // above it must keep an invalid QVariant.
    auto *ultimo = adicionaCaminho(a, caminho, 42, true);
    ASSERT_NE(ultimo, nullptr);
    EXPECT_EQ(a.adicionados, 5);
    NoDeTeste *no = &a.raiz;
    // Goes down one level per turn. The size check comes before front(), which needs at least one
    // child, and also shows that no level was created twice.
    for (int nivel = 0; nivel < 5; ++nivel) {
        ASSERT_EQ(no->filhos.size(), 1u);
        no = no->filhos.front().get();
        EXPECT_EQ(no->icone, nivel + 1);
        EXPECT_EQ(no->dado.isValid(), nivel == 4);
    }
    EXPECT_EQ(no, ultimo);
    EXPECT_EQ(no->dado.toInt(), 42);
    // The same path with other data must lead to the existing leaf, and the counter stays at 5.
    EXPECT_EQ(adicionaCaminho(a, caminho, 43, true), ultimo);
    EXPECT_EQ(a.adicionados, 5);

    // a second document of the same date goes beside the first, sorted under its parent
    QStringList outro = caminho;
    outro.last() = QStringLiteral("[16/12/2026] NF:100");
    adicionaCaminho(a, outro, 44, true);
    // Four steps down from the root end at the date node, the parent shared by both documents.
    const auto &data = *a.raiz.filhos[0]->filhos[0]->filhos[0]->filhos[0];
    ASSERT_EQ(data.filhos.size(), 2u);
    // Added second but found first: "[16/12/2026]" sorts before "[17/12/2026]" as text.
    EXPECT_EQ(data.filhos[0]->texto, outro.last());
}

TEST(RegrasDaCarga, modelosNoSingularENoPlural)
{
    // With a count of 1 the marker [splural] vanishes; with 2 it becomes an "s", as in "Os
    // conhecimentos".
    EXPECT_EQ(plural(QString::fromUtf8("Não há conhecimento[splural] para a[splural] nota[splural]:"), 1),
              QString::fromUtf8("Não há conhecimento para a nota:"));
    // The numbered markers replace whole endings: [splural1] gives "ão" or "á" and [splural2]
    // gives "is" or "l", so the template holds just the common stem "est" or "disponive".
    EXPECT_EQ(plural(QString::fromUtf8("O[splural] conhecimento[splural] abaixo não est[splural1] disponive[splural2] para entrega:"), 2),
              QString::fromUtf8("Os conhecimentos abaixo não estão disponiveis para entrega:"));
    EXPECT_EQ(plural(QString::fromUtf8("O[splural] conhecimento[splural] abaixo não est[splural1] disponive[splural2] para entrega:"), 1),
              QString::fromUtf8("O conhecimento abaixo não está disponivel para entrega:"));
}

TEST(RegrasDaCarga, verificacoesAntesDaRelacao)
{
    const ItemParaRelacao bom{QStringLiteral("11"), true, QStringLiteral("00000001"), QStringLiteral("AGUARDANDO ENTREGA"), true};
    // Has no bill and an unavailable status at once. In the messages it must appear by its own
    // number in the list of invoices without a bill, and not again among the unavailable bills.
    const ItemParaRelacao semCnh{QStringLiteral("12"), false, {}, QStringLiteral("INDISPONIVEL PARA ENTREGA"), true};
    const ItemParaRelacao semCnh2{QStringLiteral("13"), false, {}, QStringLiteral("INDISPONIVEL PARA ENTREGA"), true};
    const ItemParaRelacao emViagem{QStringLiteral("14"), true, QStringLiteral("00000002"), QStringLiteral("EM VIAGEM"), true};
    // Its status is accepted, so the missing delivery date is the one thing left to refuse it.
    const ItemParaRelacao semData{QStringLiteral("15"), true, QStringLiteral("00000003"), QStringLiteral("AGUARDANDO EMBARQUE"), false};
    // Every refusal of this check begins with this text; the lines of a message are parted by \r,
    // not \n.
    const QString p = QString::fromUtf8("O PROCESSO NÃO FOI CONCLUÍDO!\r\r");
    // The last two numbers of a load are its open lists and the limit. 0 of 0 refuses and 1 of 2
    // passes, so a load is refused once the open lists reach the limit. Without a plate, a load
    // carried by a partner passes even at 0 of 0. Each list in a message takes its own plural: two
    // invoices without a bill and one travelling bill give a plural heading and a singular one.
    struct Caso {
        const char *nome;
        CargaParaRelacao carga;
        QString esperado;
    } casos[] = {
        {"generated", {QStringLiteral("CARGA GERADA"), QStringLiteral("BRA-2E19"), {}, false, {bom}, 0, 5},
         p + QString::fromUtf8("Esta Carga já foi gerada!")},
        {"being edited", {{}, QStringLiteral("BRA-2E19"), {}, true, {bom}, 0, 5},
         p + QString::fromUtf8("É necessário \"salvar\" a carga antes de prosseguir!")},
        {"only the mask's dash", {{}, QStringLiteral("-"), {}, false, {bom}, 0, 5},
         p + QString::fromUtf8("É necessário informar a placa do veiculo ou um parceiro que fará o transporte dessa carga.")},
        {"no items", {{}, QStringLiteral("BRA-2E19"), {}, false, {}, 0, 5}, p + QString::fromUtf8("Não há notas fiscais nesta carga!")},
        {"one invoice without a bill", {{}, QStringLiteral("BRA-2E19"), {}, false, {bom, semCnh}, 0, 5},
         p + QString::fromUtf8("Não há conhecimento para a nota:\r12")},
        {"two without a bill and one travelling", {{}, QStringLiteral("BRA-2E19"), {}, false, {semCnh, semCnh2, emViagem}, 0, 5},
         p + QString::fromUtf8("Não há conhecimentos para as notas:\r12\r13\r\rO conhecimento abaixo não está disponivel para entrega:\r"
                               "00000002 - EM VIAGEM")},
        {"no delivery date", {{}, QStringLiteral("BRA-2E19"), {}, false, {semData}, 0, 5},
         p + QString::fromUtf8("É obrigatório o preenchimento do campo data de entrega para todas as localidades")},
        {"limit 0 refuses", {{}, QStringLiteral("BRA-2E19"), {}, false, {bom}, 0, 0},
         p + QString::fromUtf8("Esse veiculo tem 0 relações de entrega em aberto, o limite é de 0. Baixe-as antes de continuar")},
        {"a partner without plate is not counted", {{}, {}, QStringLiteral("22.222.222/0001-91"), false, {bom}, 0, 0}, {}},
        {"under the limit", {{}, QStringLiteral("BRA-2E19"), {}, false, {bom}, 1, 2}, {}},
    };
    // Goes on after a failed case, and the name in the output tells which one it was.
    for (const Caso &c : casos)
        EXPECT_EQ(verificaCargaParaRelacao(c.carga), c.esperado) << c.nome;
}

TEST(RegrasDaCarga, verificacoesAntesDeGerarNaTelaAntiga)
{
    // a saved load on a plate: five items, two of them orders, three bills still waiting
    const auto carga = [](auto muda) {
        // The starting point has three items, no orders, three bills waiting, no open list and a
        // limit of 2, and passes without a question. muda receives it by reference and changes
        // just the fields that the case is about.
        CargaParaGerar c{QStringLiteral("AGUARDANDO EXPORTACAO"), QStringLiteral("BRA2E19"), false, false, 3, 0, 3, 0, 2};
        muda(c);
        return c;
    };
    const QString naoHa = QString::fromUtf8(" pois não há documentos\rdesta carga disponíveis para entrega/embarque nessa filial.");
    // A case expects two things: the returned message, and whether the user was asked. A refusal
    // such as an unsaved load must come without a question, while "orders, answered yes" asks and
    // then returns an empty message.
    struct Caso {
        const char *nome;
        CargaParaGerar carga;
        // Chooses the wording, "o manifesto" when true and "a relação de entrega" when false.
        bool manifesto;
        bool sim;  // the answer to the warning
        QString esperado;
        bool perguntou;
    } casos[] = {
        {"all waiting goes on", carga([](CargaParaGerar &) {}), false, true, {}, false},
        {"generated", carga([](CargaParaGerar &c) { c.situacao = QStringLiteral("CARGA GERADA"); }), false, true,
         QString::fromUtf8("Esta Carga já foi gerada!"), false},
        {"exported", carga([](CargaParaGerar &c) { c.situacao = QStringLiteral("CARGA EXPORTADA"); }), true, true,
         QString::fromUtf8("Esta Carga já foi exportada!"), false},
        {"unsaved", carga([](CargaParaGerar &c) { c.emEdicao = true; }), false, true,
         QString::fromUtf8("É necessário \"salvar\" a carga antes de prosseguir!"), false},
        {"the mask's dash", carga([](CargaParaGerar &c) { c.placa = QStringLiteral(" - "); }), false, true,
         QString::fromUtf8("É necessário informar a placa do veiculo."), false},
        {"no items", carga([](CargaParaGerar &c) { c.semItensNaTela = true; }), false, true,
         QString::fromUtf8("Não há notas fiscais nesta carga!"), false},
        {"only orders, manifest", carga([](CargaParaGerar &c) { c.itens = c.pedidos = 2; c.disponiveis = 0; }), true, true,
         QString::fromUtf8("Esta carga possui apenas pedidos. Não será possível gerar o manifesto!"), false},
        {"no bill waiting", carga([](CargaParaGerar &c) { c.disponiveis = 0; }), false, true,
         QString::fromUtf8("Não será possível gerar a relação de entrega") + naoHa, false},
        {"orders, answered yes", carga([](CargaParaGerar &c) { c.itens = 5; c.pedidos = 2; }), false, true, {}, true},
        {"orders, answered no", carga([](CargaParaGerar &c) { c.itens = 5; c.pedidos = 2; }), true, false,
         QString::fromUtf8("Não será possível gerar o manifesto pois essa carga possui pedidos."), true},
        {"bills gone and orders, answered no", carga([](CargaParaGerar &c) { c.itens = 5; c.pedidos = 1; c.disponiveis = 2; }), false,
         false,
         QString::fromUtf8("Não será possível gerar a relação de entrega pois alguns documentos\rdesta carga não estão disponíveis para "
                           "embarque nessa filial e, além disso, a carga possui pedidos."),
         true},
        {"two open lists at limit 2", carga([](CargaParaGerar &c) { c.listasAbertasDoVeiculo = 2; }), false, true,
         QString::fromUtf8("Esse veiculo tem 2 relações de entrega em aberto, o limite é de 2. Baixe-as antes de continuar"), false},
        {"one open list at limit 2", carga([](CargaParaGerar &c) { c.listasAbertasDoVeiculo = 1; }), false, true, {}, false},
    };
    for (const Caso &c : casos) {
        // Declared inside the loop, so it starts empty for each case; if it is still empty after
        // the call, no question was asked.
        QString aviso;
        // Plays the user: it keeps the text of the warning and gives the answer set in the case.
        const QString r = verificaCargaParaGerar(c.carga, c.manifesto, [&](const QString &a) {
            aviso = a;
            return c.sim;
        });
        EXPECT_EQ(r, c.esperado) << c.nome;
        EXPECT_EQ(!aviso.isEmpty(), c.perguntou) << c.nome;
        // The closing question is checked here once for all the warnings; their full text is
        // compared after the loop.
        if (c.perguntou)
            EXPECT_TRUE(aviso.endsWith(QStringLiteral("\r\r\rDeseja prosseguir?"))) << c.nome;
    }
    // both warnings, with the action's article
    QString aviso;
    // Five items less one order leave four bills, of which two are waiting, so both warnings apply
    // and must come in one question. The result is not used here, because the text of the warning
    // is the point.
    verificaCargaParaGerar(carga([](CargaParaGerar &c) { c.itens = 5; c.pedidos = 1; c.disponiveis = 2; }), true,
                           [&](const QString &a) { aviso = a; return true; });
    EXPECT_EQ(aviso, QString::fromUtf8("- Alguns documentos desta carga não estão disponíveis para embarque.\r   Ao gerar o manifesto "
                                       "esse(s) documento(s) será(ão) liberado(s) para uma nova carga.\r\r- Esta carga possui pedidos.\r"
                                       "   Ao gerar o manifesto esse(s) pedido(s) será(ão) excluído(s).\r\r\rDeseja prosseguir?"));
}
