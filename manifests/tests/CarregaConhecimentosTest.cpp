// Loading a bill onto a manifest without a window: a small fake of the screen (bills with their
// boarding rows, the manifest's rows, scripted answers) and the checks in their order.
#include "manifests/CarregaConhecimentos.h"
#include "manifests/Consultas.h"

#include <gtest/gtest.h>

#include <map>

using namespace cv::manifests;

namespace {

// A bill joined with its boarding row. No value in situacao means there is no boarding row at all,
// while an empty string is a row whose situation is blank, and the two lead to different outcomes.
struct Conhecimento {
    QString controle;
    std::optional<QString> situacao;
    QString filialAtual, filialDestino;
    double valor = 100;
};

// Plays both the screen and the invoice source, which is why the invoice tests pass the same
// object twice. It answers from its lists and keeps every question, notice, lookup and posted row,
// so a test can check what was done and also what was not.
class TelaFalsa : public FonteDaInclusao, public FonteDaNota {
public:
    std::map<QString, Conhecimento> conhecimentos;   // by Controle
    QString procurado;                                // what the entry names
    QStringList perguntas, avisos;
    QList<bool> respostas;                            // next answers; Yes when none left
    // Besides being the result, this list decides what counts as a duplicate and what the insured
    // total is. A test can fill it beforehand to start with a loaded manifest.
    QStringList gravados;                             // Controle of the rows posted
    QList<std::pair<QString, QString>> disponibilizados;
    bool servidorRecusa = false;
    // The first list answers a search within a branch, the second a search without one.
    QList<NotaAguardando> notasDaFilial, notasDeOutras;
    QStringList consultasDeNota;

    // Adds up the rows already posted, so the bill now being loaded is not in the total. Each
    // posted Controle must exist in the map, since at() throws for an unknown key.
    std::optional<double> totalSegurado() override
    {
        double t = 0;
        for (const QString &c : gravados)
            t += conhecimentos.at(c).valor;
        return t;
    }
    // Returns no value when nothing matches, which the code under test reports as not found. The
    // issuing branch is 01 for every bill, hence the "01-C1" keys seen in the boarding lookups.
    std::optional<ConhecimentoLido> procura() override
    {
        const auto i = conhecimentos.find(procurado);
        if (i == conhecimentos.end())
            return std::nullopt;
        ConhecimentoLido c;
        c.filialLancamento = QStringLiteral("01");
        c.controle = i->second.controle;
        c.situacao = i->second.situacao;
        c.filialAtual = i->second.filialAtual;
        c.filialDestino = i->second.filialDestino;
        return c;
    }
    // Changes the stored bill and not only the log, so reading it again finds it waiting at branch
    // 01 for the given destination. Without that, the checks repeated after making it available
    // would fail for lack of a boarding row.
    void disponibiliza(const ConhecimentoLido &c, const QString &destino) override
    {
        disponibilizados.append({c.controle, destino});
        Conhecimento &k = conhecimentos.at(c.controle);
        k.situacao = QStringLiteral("AGUARDANDO EMBARQUE");
        k.filialAtual = QStringLiteral("01");
        k.filialDestino = destino;
    }
    bool estaNoManifesto(const ManifestoAtual &, const ConhecimentoLido &c) override { return gravados.contains(c.controle); }
    // The text is recorded before answering. An exhausted list answers Yes, so a test that wants
    // to catch an unexpected question has to look at perguntas or queue a No.
    bool pergunta(const QString &texto) override
    {
        perguntas.append(texto);
        return respostas.isEmpty() ? true : respostas.takeFirst();
    }
    void informa(const QString &texto) override { avisos.append(texto); }
    bool grava(const ManifestoAtual &, const ConhecimentoLido &c) override
    {
        // A refusal posts nothing and says nothing, as the server's own dialog is taken to have
        // spoken.
        if (servidorRecusa)
            return false;
        gravados.append(c.controle);
        return true;
    }
    // Logs each search as number|issuer|branch. The branch is tested first, so a search without
    // one gets the other branches' rows whatever the issuer. With an issuer the local rows are cut
    // to the first, as if it had singled one out.
    QList<NotaAguardando> notas(const QString &numero, const QString &cnpj, const QString &filial) override
    {
        consultasDeNota.append(numero + u'|' + cnpj + u'|' + filial);
        if (filial.isEmpty())
            return notasDeOutras;
        if (!cnpj.isEmpty())
            return notasDaFilial.mid(0, 1);
        return notasDaFilial;
    }
    // Goes through the bill map, so the bill returned has the map's situation and destination, not
    // those of the invoice row. A test may make the two differ on purpose.
    std::optional<ConhecimentoLido> conhecimentoDaNota(const NotaAguardando &n) override
    {
        procurado = n.controle;
        return procura();
    }
    // where each bill "EM VIAGEM" is held, by Controle; the keys asked for
    std::map<QString, EmbarqueDaViagem> embarques;
    QStringList embarquesLidos;
    // Records the key even when nothing is found, so a test can also prove that no lookup took
    // place.
    std::optional<EmbarqueDaViagem> embarqueDaViagem(const QString &filialLancamento, const QString &controle) override
    {
        embarquesLidos.append(filialLancamento + u'-' + controle);
        const auto i = embarques.find(controle);
        if (i == embarques.end())
            return std::nullopt;
        return i->second;
    }
};

// The manifest that the cases load onto. Its last value, branch 02, is the destination that a
// bill's own is compared with.
const ManifestoAtual Manifesto{QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("VIA"), QStringLiteral("00000001"),
                               QStringLiteral("02")};

// Sets only the session's branch, 01, and leaves the other options at their defaults. A test that
// needs different behaviour changes its own copy.
OpcoesDaInclusao opcoesDaEmissao()
{
    OpcoesDaInclusao o;
    o.filialDaSessao = QStringLiteral("01");
    return o;
}

} // namespace

// Each row of the table breaks one check, or passes through a question, and states the result, the
// notice shown and the questions asked. That ties down the order as well: a refused bill must not
// have raised a later question.
TEST(CarregaConhecimentos, eachCheckInItsOrderWithItsMessage)
{
    using R = ResultadoDaInclusao;
    const QString rota = QString::fromUtf8("Conhecimento/Nota Fiscal Fora de Rota. Destino do Conhecimento/Nota Fiscal é a Filial 03\n"
                                           "Inclui este Conhecimento/NotaFiscal assim mesmo?");
    const QString disponivel = QString::fromUtf8("Este Conhecimento não esta mais Disponível para Entrega\n"
                                                 "Deseja torna-lo Disponível e Incluir nesta Viagem?");
    // The flag for an already loaded bill comes last and has a default, so rows that do not need
    // it can leave it out.
    struct Caso {
        const char *nome;
        Conhecimento conhecimento;
        QList<bool> respostas;
        bool outraFilial;
        R esperado;
        QString aviso;        // the one refusal shown, or empty
        QStringList perguntas;
        bool jaGravado = false;
    };
    // A named empty optional, so that rows without boarding data are not confused with the row
    // whose situation is an empty string.
    const std::optional<QString> semLinha;
    // "EM VIAGEM " carries a trailing blank like a padded column, and its message is expected
    // without it. No boarding is set up for that bill, so the notice ends there with no trip or
    // manifest named.
    const Caso casos[] = {
        {"waiting here for this destination", {"C1", QStringLiteral("AGUARDANDO EMBARQUE"), "01", "02"}, {}, false, R::Incluido, {}, {}},
        {"waiting for delivery", {"C1", QStringLiteral("AGUARDANDO ENTREGA"), "01", "02"}, {}, false, R::Incluido, {}, {}},
        {"delivered", {"C1", QStringLiteral("BAIXADO"), "01", "02"}, {}, false, R::SituacaoRecusada,
         QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é BAIXADO"), {}},
        {"on a manifest", {"C1", QStringLiteral("EM VIAGEM "), "01", "02"}, {}, false, R::SituacaoRecusada,
         QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é EM VIAGEM"), {}},
        {"empty situation", {"C1", QString(), "01", "02"}, {}, false, R::SituacaoRecusada,
         QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é "), {}},
        {"at another branch", {"C1", QStringLiteral("AGUARDANDO EMBARQUE"), "05", "02"}, {}, false, R::OutraFilial,
         QString::fromUtf8("Conhecimento não Pertence a esta Filial..."), {}},
        {"at another branch where the installation allows it", {"C1", QStringLiteral("AGUARDANDO EMBARQUE"), "05", "02"}, {}, true,
         R::Incluido, {}, {}},
        {"off route, Yes", {"C1", QStringLiteral("AGUARDANDO EMBARQUE"), "01", "03"}, {true}, false, R::Incluido, {}, {rota}},
        {"off route, No", {"C1", QStringLiteral("AGUARDANDO EMBARQUE"), "01", "03"}, {false}, false, R::ForaDeRota, {}, {rota}},
        {"already on this manifest", {"C1", QStringLiteral("AGUARDANDO EMBARQUE"), "01", "02"}, {}, false, R::Duplicado,
         QString::fromUtf8("Este Conhecimento já está neste Manifesto de Viagem"), {}, true},
        // made available, then every check again: here the duplicate stops it
        {"without boarding row, Yes, then on this manifest", {"C1", semLinha, "", ""}, {true}, false, R::Duplicado,
         QString::fromUtf8("Este Conhecimento já está neste Manifesto de Viagem"), {disponivel}, true},
        {"without boarding row, Yes", {"C1", semLinha, "", ""}, {true}, false, R::Incluido, {}, {disponivel}},
        {"without boarding row, No", {"C1", semLinha, "", ""}, {false}, false, R::NaoDisponibilizado, {}, {disponivel}},
    };
    for (const Caso &k : casos) {
        // A new fake for each row, so that answers left over or rows posted by one case cannot
        // affect the next.
        TelaFalsa t;
        t.conhecimentos[QStringLiteral("C1")] = k.conhecimento;
        t.procurado = QStringLiteral("C1");
        t.respostas = k.respostas;
        if (k.jaGravado)
            t.gravados.append(QStringLiteral("C1"));
        // Counted after the seeding, so a bill that was there beforehand is not taken for one this
        // call posted.
        const int antes = int(t.gravados.size());
        OpcoesDaInclusao o = opcoesDaEmissao();
        o.aceitaOutraFilial = k.outraFilial;
        const DesfechoDaInclusao d = IncluiConhecimentoNoManifesto(t, Manifesto, o);
        EXPECT_EQ(d.resultado, k.esperado) << k.nome;
        // The refusal is both returned to the caller and shown on the screen, and the two texts
        // must agree.
        EXPECT_EQ(d.mensagem, k.aviso) << k.nome;
        EXPECT_EQ(t.avisos, k.aviso.isEmpty() ? QStringList() : QStringList{k.aviso}) << k.nome;
        EXPECT_EQ(t.perguntas, k.perguntas) << k.nome;
        EXPECT_EQ(t.gravados.size() - antes, k.esperado == R::Incluido ? 1 : 0) << k.nome;
        // only a "Yes" makes a bill available, at the session's branch for the manifest's destination
        const bool disponibilizou = !k.conhecimento.situacao && !k.respostas.isEmpty() && k.respostas.first();
        using Pares = QList<std::pair<QString, QString>>;
        const Pares esperados = disponibilizou ? Pares{{QStringLiteral("C1"), QStringLiteral("02")}} : Pares{};
        EXPECT_EQ(t.disponibilizados, esperados) << k.nome;
    }
}

// Two failures that differ in who tells the user: a missing bill gives a notice here, a server
// refusal only a result code.
TEST(CarregaConhecimentos, notFoundAndServerRefusal)
{
    TelaFalsa t;
    // The map is empty, so any name would do.
    t.procurado = QStringLiteral("NADA");
    DesfechoDaInclusao d = IncluiConhecimentoNoManifesto(t, Manifesto, opcoesDaEmissao());
    EXPECT_EQ(d.resultado, ResultadoDaInclusao::NaoEncontrado);
    EXPECT_EQ(t.avisos, QStringList{QString::fromUtf8("Conhecimento não Encontrado")});

    // what the server refuses shows in its reconcile dialog, not twice here
    TelaFalsa r;
    r.conhecimentos[QStringLiteral("C1")] = {"C1", QStringLiteral("AGUARDANDO EMBARQUE"), "01", "02"};
    r.procurado = QStringLiteral("C1");
    // The bill would pass each check, so the refusal can only come from the posting itself.
    r.servidorRecusa = true;
    d = IncluiConhecimentoNoManifesto(r, Manifesto, opcoesDaEmissao());
    EXPECT_EQ(d.resultado, ResultadoDaInclusao::RecusadoPeloServidor);
    EXPECT_TRUE(r.avisos.isEmpty());
}

TEST(CarregaConhecimentos, theMDFeScreensOptions)
{
    // no question before making a CT-e available; the off-route question speaks of CT-e
    TelaFalsa t;
    t.conhecimentos[QStringLiteral("C1")] = {"C1", std::nullopt, "", ""};
    t.procurado = QStringLiteral("C1");
    OpcoesDaInclusao o = opcoesDaEmissao();
    o.perguntaAntesDeDisponibilizar = false;
    o.textosDoCTe = true;
    ManifestoAtual m = Manifesto;
    // Another destination than the shared manifest's 02, so the value found in the bill afterwards
    // must have been taken from this manifest.
    m.filialDestino = QStringLiteral("04");
    // A queued No works as a trap: if any question were asked, the bill would not be included.
    t.respostas = {false};
    // made available for the manifest's destination: no route question follows
    EXPECT_EQ(IncluiConhecimentoNoManifesto(t, m, o).resultado, ResultadoDaInclusao::Incluido);
    EXPECT_TRUE(t.perguntas.isEmpty());
    EXPECT_EQ(t.conhecimentos.at("C1").filialDestino, "04");

    TelaFalsa r;
    // The bill goes to 03 and the manifest to 04, which raises the route question, and the No
    // queued below stops it.
    r.conhecimentos[QStringLiteral("C2")] = {"C2", QStringLiteral("AGUARDANDO EMBARQUE"), "01", "03"};
    r.procurado = QStringLiteral("C2");
    r.respostas = {false};
    EXPECT_EQ(IncluiConhecimentoNoManifesto(r, m, o).resultado, ResultadoDaInclusao::ForaDeRota);
    EXPECT_EQ(r.perguntas,
              QStringList{QString::fromUtf8("CT-e Fora de Rota. Destino do CT-e é a Filial 03\nInclui este CT-e assim mesmo?")});
    // the out-of-route box unchecked: no comparison
    o.confereRota = false;
    r.perguntas.clear();
    EXPECT_EQ(IncluiConhecimentoNoManifesto(r, m, o).resultado, ResultadoDaInclusao::Incluido);
    EXPECT_TRUE(r.perguntas.isEmpty());
}

// The limit is compared with what was posted before the current bill. At 800 each against 1000,
// the totals seen are 0, 800 and 1600, so only the third bill brings the notice, and it is a
// warning that does not stop the loading.
TEST(CarregaConhecimentos, insuredLimitNoticeComesWithTheBillAfterTheOneThatCrossedIt)
{
    TelaFalsa t;
    for (const char *c : {"C1", "C2", "C3"})
        t.conhecimentos[QLatin1String(c)] = {QLatin1String(c), QStringLiteral("AGUARDANDO EMBARQUE"), "01", "02", 800};
    OpcoesDaInclusao o = opcoesDaEmissao();
    o.limiteSegurado = 1000;
    const QString aviso = QStringLiteral("Limite valor Segurado ultrapassou o valor de R$ 1000,00");
    QList<int> avisos;
    for (const char *c : {"C1", "C2", "C3"}) {
        t.procurado = QLatin1String(c);
        // Cleared for each bill, so that a notice is credited to the bill that brought it.
        t.avisos.clear();
        EXPECT_EQ(IncluiConhecimentoNoManifesto(t, Manifesto, o).resultado, ResultadoDaInclusao::Incluido) << c;
        avisos.append(int(t.avisos.count(aviso)));
    }
    // C2 takes the total from 800 to 1600 without notice; C3 gets it and still goes in
    EXPECT_EQ(avisos, (QList<int>{0, 0, 1}));
    EXPECT_EQ(t.gravados.size(), 3);
    // no limit, no notice
    o.limiteSegurado = 0;
    t.conhecimentos[QStringLiteral("C4")] = {"C4", QStringLiteral("AGUARDANDO EMBARQUE"), "01", "02", 800};
    t.procurado = QStringLiteral("C4");
    t.avisos.clear();
    IncluiConhecimentoNoManifesto(t, Manifesto, o);
    EXPECT_TRUE(t.avisos.isEmpty());
}

// Checks which query each way of typing chooses and the values bound to it, in order, without
// running any of them.
TEST(CarregaConhecimentos, lookUpOfEachEntryMode)
{
    struct Caso {
        const char *nome;
        std::optional<ConsultaDoConhecimento> consulta;
        const char *sql;
        QStringList valores;
    };
    // An ordinary number is trimmed and padded to 8 digits, so " 123 " gives 00000123, while
    // series ZURA keeps 0123A as typed. The bar code splits into 2 digits of branch and 12 of
    // control: 03 and 000000004567. A key loses its blanks, and the MDF-e entry takes 44
    // characters as a key and a shorter text as a number of series UNI.
    const Caso casos[] = {
        {"number padded", consultaDoConhecimento(ModoDeAcesso::CTe, " 01 ", "UNI", " 123 "), cv::manifests::consulta::ConhecimentoPorNumero,
         {"01", "UNI", "00000123"}},
        {"ZURA as typed", consultaDoConhecimento(ModoDeAcesso::CTe, "01", "ZURA", " 0123A "), cv::manifests::consulta::ConhecimentoPorNumero,
         {"01", "ZURA", "0123A"}},
        {"bar code", consultaDoConhecimento(ModoDeAcesso::CodigoDeBarras, "", "", "03000000004567"),
         cv::manifests::consulta::ConhecimentoPorCodigoDeBarras, {"03", "000000004567"}},
        {"access key digits", consultaDoConhecimento(ModoDeAcesso::Dacte, "", "", "3526 1200 0000 0000 0000 5700 1000 0000 1100 0000 0010"),
         cv::manifests::consulta::ConhecimentoPorDacte, {"35261200000000000000570010000000110000000010"}},
        {"MDF-e: 44 characters by key", consultaDoCTe("35261200000000000000570010000000110000000010", "01"),
         cv::manifests::consulta::CTePorChave, {"35261200000000000000570010000000110000000010"}},
        {"MDF-e: short number", consultaDoCTe("77", "01"), cv::manifests::consulta::CTePorNumero, {"01", "UNI", "00000077"}},
    };
    for (const Caso &k : casos) {
        // Fatal because the next lines read through the optional, which is undefined when it holds
        // nothing.
        ASSERT_TRUE(k.consulta) << k.nome;
        EXPECT_EQ(k.consulta->sql, QString::fromUtf8(k.sql)) << k.nome;
        QStringList valores;
        for (const auto &p : k.consulta->params)
            valores << p.value.toString();
        EXPECT_EQ(valores, k.valores) << k.nome;
    }
    // a number that is not one; 43 characters are a number too, and fail as one
    EXPECT_FALSE(consultaDoConhecimento(ModoDeAcesso::CTe, "01", "UNI", "12A"));
    // One character short of a key, so it is treated as a number, and the X at the front rules it
    // out. The next line shows that 43 plain digits are turned down too.
    EXPECT_FALSE(consultaDoCTe(QString(43, u'1').replace(0, 1, u'X'), "01"));
    EXPECT_FALSE(consultaDoCTe(QString(43, u'1'), "01"));
}

// An invoice leads to its bill through the waiting rows: first those of this branch, then, if
// there are none, those anywhere, which serve only to explain the refusal. Several local rows call
// for the issuer's CNPJ before one can be chosen.
TEST(CarregaConhecimentos, byInvoice)
{
    using R = ResultadoDaNota;
    const NotaAguardando aqui{"01", "01", "C1", "AGUARDANDO EMBARQUE", "02"};
    struct Caso {
        const char *nome;
        QString situacaoDaViagem;
        QList<NotaAguardando> daFilial, deOutras;
        QString cnpj;
        QList<bool> respostas;
        R esperado;
        QString aviso;
        bool jaGravado = false;
    };
    // Each variant is a copy of the good row with a single field changed, so a different outcome
    // can be put down to that field.
    NotaAguardando outra = aqui;
    outra.filialAtual = QStringLiteral("05");
    NotaAguardando foraDeRota = aqui;
    foraDeRota.filialDestino = QStringLiteral("03");
    NotaAguardando emViagem = aqui;
    emViagem.situacao = QStringLiteral("EM VIAGEM");
    NotaAguardando emEntrega = aqui;
    emEntrega.situacao = QStringLiteral("EM ENTREGA");
    // An empty notice does not mean success. Asking for the issuer and answering No to the route
    // question also end without one, and the caller has to tell them apart by the result.
    const Caso casos[] = {
        {"one row here", "AGUARDANDO LIBERACAO", {aqui}, {}, {}, {}, R::Incluido, {}},
        {"trip released", "VIAGEM LIBERADA", {aqui}, {}, {}, {}, R::ViagemFechada,
         QString::fromUtf8("Não é mais possível Incluir Notas nesta Viagem \nViagem com a Situação VIAGEM LIBERADA")},
        {"two rows ask for the issuer", "AGUARDANDO LIBERACAO", {aqui, aqui}, {}, {}, {}, R::PedeCnpj, {}},
        {"two rows narrowed by the issuer", "AGUARDANDO LIBERACAO", {aqui, aqui}, {}, "11.111.111/0001-11", {}, R::Incluido, {}},
        {"none", "AGUARDANDO LIBERACAO", {}, {}, {}, {}, R::Recusada, QString::fromUtf8("Nota Fiscal não disponivel para embarque!")},
        {"at another branch", "AGUARDANDO LIBERACAO", {}, {outra}, {}, {}, R::Recusada,
         QString::fromUtf8("Essa Nota Fiscal não pertence à essa filial. Ela pertence à filial 05, verifique!")},
        {"on a trip", "AGUARDANDO LIBERACAO", {}, {emViagem}, {}, {}, R::Recusada,
         QString::fromUtf8("Nota Fiscal já está em viagem, verifique!")},
        {"on a delivery list", "AGUARDANDO LIBERACAO", {}, {emEntrega}, {}, {}, R::Recusada,
         QString::fromUtf8("Nota Fiscal já está em entrega, verifique!")},
        {"off route, No", "AGUARDANDO LIBERACAO", {foraDeRota}, {}, {}, {false}, R::ForaDeRota, {}},
        {"off route, Yes", "AGUARDANDO LIBERACAO", {foraDeRota}, {}, {}, {true}, R::Incluido, {}},
        {"already on this manifest", "AGUARDANDO LIBERACAO", {aqui}, {}, {}, {}, R::Duplicada,
         QString::fromUtf8("Esta Nota Fiscal já está neste Manifesto de Viagem"), true},
    };
    for (const Caso &k : casos) {
        TelaFalsa t;
        // The bill is always waiting for branch 02, even where the invoice row says 03. The
        // off-route cases therefore show that the question arises from the invoice row's
        // destination.
        t.conhecimentos[QStringLiteral("C1")] = {"C1", QStringLiteral("AGUARDANDO EMBARQUE"), "01", "02"};
        t.notasDaFilial = k.daFilial;
        t.notasDeOutras = k.deOutras;
        t.respostas = k.respostas;
        if (k.jaGravado)
            t.gravados.append(QStringLiteral("C1"));
        const int antes = int(t.gravados.size());
        // The number is passed with blanks round it, and the logged search below expects it
        // trimmed to 123.
        const DesfechoDaNota d = IncluiNotaFiscalNoManifesto(t, t, Manifesto, k.situacaoDaViagem, " 123 ", k.cnpj, "01");
        EXPECT_EQ(d.resultado, k.esperado) << k.nome;
        EXPECT_EQ(t.avisos, k.aviso.isEmpty() ? QStringList() : QStringList{k.aviso}) << k.nome;
        EXPECT_EQ(t.gravados.size() - antes, k.esperado == R::Incluido ? 1 : 0) << k.nome;
        // A released trip is refused before any search, so the log is empty there and first() must
        // not be called on it.
        if (k.esperado != R::ViagemFechada)
            EXPECT_EQ(t.consultasDeNota.first(), QStringLiteral("123|") + k.cnpj + QStringLiteral("|01")) << k.nome;
    }
    // the look-up anywhere goes without branch and issuer
    TelaFalsa t;
    // Nothing is found in the branch, so a second search follows. It drops the issuer as well as
    // the branch and is logged as 123 with two empty parts.
    IncluiNotaFiscalNoManifesto(t, t, Manifesto, "AGUARDANDO LIBERACAO", "123", "11.111.111/0001-11", "01");
    EXPECT_EQ(t.consultasDeNota, (QStringList{"123|11.111.111/0001-11|01", "123||"}));
}

// The refusal for a bill already travelling is completed with where it is held. The boarding is
// asked for only in that situation, and the sentence depends on which parts of the answer are
// filled and on the manifest's series.
TEST(CarregaConhecimentos, aBillOnATripIsRefusedNamingItsTripAndManifest)
{
    const QString emViagem = QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é EM VIAGEM");
    // on a manifest of the manifest emission: the trip and the manifest
    TelaFalsa t;
    t.conhecimentos[QStringLiteral("C1")] = {"C1", QStringLiteral("EM VIAGEM"), "01", "02"};
    t.procurado = QStringLiteral("C1");
    // In order: branch, trip, series and manifest number, which the message puts together as trip
    // 00000003 of branch 01 and manifest VIA 01-00000007.
    t.embarques[QStringLiteral("C1")] = {"01", "00000003", "VIA", "00000007"};
    DesfechoDaInclusao d = IncluiConhecimentoNoManifesto(t, Manifesto, opcoesDaEmissao());
    const QString naVia = emViagem + QString::fromUtf8("\nEle está na Viagem 00000003 da Filial 01, no Manifesto VIA 01-00000007.");
    EXPECT_EQ(d.resultado, ResultadoDaInclusao::SituacaoRecusada);
    EXPECT_EQ(d.mensagem, naVia);
    EXPECT_EQ(t.avisos, QStringList{naVia});
    // One lookup, by the bill's issuing branch and Controle.
    EXPECT_EQ(t.embarquesLidos, QStringList{QStringLiteral("01-C1")});

    // on an MDF-e manifest: also the screen that sends its MDF-e
    TelaFalsa m;
    // The trailing blank must not keep the situation from being recognised as travelling, or the
    // trip would not be named.
    m.conhecimentos[QStringLiteral("C1")] = {"C1", QStringLiteral("EM VIAGEM "), "01", "02"};
    m.procurado = QStringLiteral("C1");
    // It is the series MDFe that adds the last line, which points to the screen where that
    // manifest's MDF-e is sent.
    m.embarques[QStringLiteral("C1")] = {"01", "00000004", "MDFe", "00000009"};
    d = IncluiConhecimentoNoManifesto(m, Manifesto, opcoesDaEmissao());
    EXPECT_EQ(d.mensagem, emViagem + QString::fromUtf8("\nEle está na Viagem 00000004 da Filial 01, no Manifesto MDFe 01-00000009.\n"
                                                       "O MDF-e deste Manifesto é enviado na tela \"Envio de MDF-e (Sefaz)\"."));

    // a manifest whose trip is not found is named alone; another situation asks for no manifest
    TelaFalsa s;
    s.conhecimentos[QStringLiteral("C1")] = {"C1", QStringLiteral("EM VIAGEM"), "01", "02"};
    s.procurado = QStringLiteral("C1");
    // An empty trip number leaves out the trip's half of the sentence, so no blank number is
    // shown.
    s.embarques[QStringLiteral("C1")] = {"01", "", "VIA", "00000007"};
    EXPECT_EQ(IncluiConhecimentoNoManifesto(s, Manifesto, opcoesDaEmissao()).mensagem,
              emViagem + QString::fromUtf8("\nEle está no Manifesto VIA 01-00000007."));
    TelaFalsa b;
    b.conhecimentos[QStringLiteral("C1")] = {"C1", QStringLiteral("BAIXADO"), "01", "02"};
    b.procurado = QStringLiteral("C1");
    // A boarding is on hand here too, so its absence from the message comes from the situation and
    // not from a failed lookup. The empty log below confirms that it was not asked for.
    b.embarques[QStringLiteral("C1")] = {"01", "00000003", "VIA", "00000007"};
    EXPECT_EQ(IncluiConhecimentoNoManifesto(b, Manifesto, opcoesDaEmissao()).mensagem,
              QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é BAIXADO"));
    EXPECT_TRUE(b.embarquesLidos.isEmpty());

    // by invoice: the same names after the invoice's own words
    TelaFalsa n;
    n.conhecimentos[QStringLiteral("C1")] = {"C1", QStringLiteral("EM VIAGEM"), "01", "02"};
    // The row is put in the list that answers the search anywhere and the branch's own list stays
    // empty, so the refusal comes from the second search. The boarding is then found by the row's
    // Controle.
    n.notasDeOutras = {NotaAguardando{"01", "01", "C1", "EM VIAGEM", "02"}};
    n.embarques[QStringLiteral("C1")] = {"01", "00000004", "MDFe", "00000009"};
    const DesfechoDaNota dn = IncluiNotaFiscalNoManifesto(n, n, Manifesto, "AGUARDANDO LIBERACAO", "123", "", "01");
    EXPECT_EQ(dn.resultado, ResultadoDaNota::Recusada);
    EXPECT_EQ(n.avisos, QStringList{QString::fromUtf8("Nota Fiscal já está em viagem, verifique!\nEle está na Viagem 00000004 da Filial 01, "
                                                      "no Manifesto MDFe 01-00000009.\nO MDF-e deste Manifesto é enviado na tela "
                                                      "\"Envio de MDF-e (Sefaz)\".")});
}
