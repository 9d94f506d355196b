// The checks before a bill, invoice, store or pickup goes on a delivery list, against a fake
// server: their order, their messages and questions, and what each stop leaves.
#include "delivery/lists/InclusaoNaRelacao.h"

#include <QMap>
#include <deque>
#include <gtest/gtest.h>

using namespace cv::delivery;

namespace {

QString u8(const char *t) { return QString::fromUtf8(t); }
// The key of the maps below. Both parts are trimmed, so padded and unpadded values meet: "02 " and
// "000000000201" give 02|000000000201.
QString k(const QString &a, const QString &b) { return a.trimmed() + u'|' + b.trimmed(); }

// A small world of bills, lists and pickups, and a record of what was asked.
class ServidorFalso : public ServidorDaInclusao {
public:
    QMap<QString, QList<NotaDaInclusao>> notas;          // invoice -> rows ("N")
    QMap<QString, ConhecimentoDaInclusao> conhecimentos;  // key -> bill
    QMap<QString, QList<ListaDaInclusao>> listas;        // key -> lists
    QMap<QString, EmbarqueDaInclusao> embarques;         // key -> boarding row
    QMap<QString, bool> embarqueLiberado;
    QMap<QString, OcorrenciaDaInclusao> ocorrenciasDaNota, ultimas;
    QMap<QString, ColetaDaInclusao> coletas;             // origin|number
    QMap<QString, QString> ocorrenciasDaColeta;
    QMap<QString, ListaDaInclusao> listasDaColeta;
    QMap<QString, QStringList> lojas;                    // store -> clients
    QMap<QString, QList<ConhecimentoDaInclusao>> daLoja; // cnpj -> bills
    // Set to false, it makes tornaDisponivel refuse with the reason "recusado".
    bool disponibiliza = true;
    // Filled by the calls that tests need to prove made or not made; the plain look-ups leave no
    // trace here.
    QStringList chamadas;

    // Adds a bill and its boarding row. The defaults describe one that passes the checks: the
    // list's own plate, at branch 01 and waiting for delivery. A null situacao adds no boarding
    // row, which is how a bill that is no longer available is set up.
    void conhecimento(const char *controle, const char *placa = "ABC-1234", const char *atual = "01", const char *destino = "01",
                      const char *situacao = "AGUARDANDO ENTREGA")
    {
        // The bill number is cut from the control number: 000000000201 becomes 00000201.
        ConhecimentoDaInclusao c{QStringLiteral("02"), QStringLiteral("UNI"), QLatin1String(controle).right(8), QStringLiteral("02"),
                                 QLatin1String(controle), QLatin1String(placa), 3, 12.5, 800, 95};
        conhecimentos[k(c.filialLancamento, c.controle)] = c;
        if (situacao)
            embarques[k(c.filialLancamento, c.controle)] = {QLatin1String(atual), QLatin1String(destino), QLatin1String(situacao),
                                                             QStringLiteral("MANIFESTO 01-VIA-00000077 PARA A FILIAL 01 EM 17/12/2026")};
    }
    // Rows are appended, so calling this twice with one number puts the invoice on two bills. With
    // oferecida false the row carries an empty string where the bill on offer would be repeated.
    void nota(const char *numero, const char *controle, bool oferecida = true)
    {
        notas[QLatin1String(numero)].append({QStringLiteral("02"), QLatin1String(controle), QLatin1String(numero),
                                             QStringLiteral("61.234.567/0001-17"), oferecida ? QLatin1String(controle) : QString(),
                                             QStringLiteral("01"), 3, 12.5, 800});
    }

    // One call serves three searches, told apart by modo: "C" goes by control number b, "F" goes
    // by invoice and fills controleEmb when the bill is on some list, and other modes return the
    // stored rows unchanged.
    QList<NotaDaInclusao> consultaNota(const QString &a, const QString &b, const QString &modo) override
    {
        // An empty b still keeps its separator, so a mode "F" search is recorded with two blanks:
        // "ConsultaNota 00000203  F". The trim removes only the blanks at the ends, such as the
        // one left by an empty modo.
        chamadas << QStringLiteral("ConsultaNota %1 %2 %3").arg(a, b, modo).trimmed();
        if (modo == QLatin1String("C")) {
            QList<NotaDaInclusao> r;
            // The key of this map is the invoice number, so a search by bill has to go through the
            // rows of all invoices. The first argument is not used to narrow it.
            for (const auto &lista : notas)
                for (const NotaDaInclusao &n : lista)
                    if (n.controle == b)
                        r.append(n);
            return r;
        }
        if (modo == QLatin1String("F")) {
            // A copy, so filling controleEmb below does not change the stored world.
            QList<NotaDaInclusao> r = notas.value(a);
            for (NotaDaInclusao &n : r)
                if (!listas.value(k(n.filialLancamento, n.controle)).isEmpty())
                    n.controleEmb = n.controle;
            return r;
        }
        return notas.value(a);
    }
    // The number must match exactly: a typed 209 finds nothing here unless the rules have padded
    // it to 00000209 first.
    std::optional<ConhecimentoDaInclusao> consultaCnh(const QString &fo, const QString &s, const QString &n) override
    {
        chamadas << QStringLiteral("ConsultaCnh %1 %2 %3").arg(fo, s, n);
        for (const ConhecimentoDaInclusao &c : conhecimentos)
            if (c.filialOrigem == fo && c.serieDoConhecimento == s && c.conhecimento == n)
                return c;
        return std::nullopt;
    }
    std::optional<ConhecimentoDaInclusao> leConhecimento(const QString &fl, const QString &ct) override
    {
        if (conhecimentos.contains(k(fl, ct)))
            return conhecimentos[k(fl, ct)];
        return std::nullopt;
    }
    QList<ListaDaInclusao> consultaRE(const QString &fl, const QString &ct) override { return listas.value(k(fl, ct)); }
    // A bill that a test has not mentioned counts as not released.
    bool consultaCnhEmbarque(const QString &fl, const QString &ct) override
    {
        chamadas << QStringLiteral("ConsultaCnhEmbarque");
        return embarqueLiberado.value(k(fl, ct));
    }
    // No value means that the bill is not on the boarding table at all, which differs from being
    // there in another state.
    std::optional<EmbarqueDaInclusao> consultaCnhAEmb(const QString &fl, const QString &ct) override
    {
        if (embarques.contains(k(fl, ct)))
            return embarques[k(fl, ct)];
        return std::nullopt;
    }
    std::optional<OcorrenciaDaInclusao> ocorrenciaDaNota(const QString &n) override
    {
        if (ocorrenciasDaNota.contains(n))
            return ocorrenciasDaNota[n];
        return std::nullopt;
    }
    // Recorded, unlike the search by invoice above, so a test can show that one of the paths does
    // not consult the occurrences.
    std::optional<OcorrenciaDaInclusao> ultimaOcorrencia(const QString &fl, const QString &ct) override
    {
        chamadas << QStringLiteral("Ocorrencias");
        if (ultimas.contains(k(fl, ct)))
            return ultimas[k(fl, ct)];
        return std::nullopt;
    }
    // On success a boarding row appears at branch 01, so when the rules repeat their checks they
    // find the bill available. On refusal the reason goes back through motivo and nothing changes.
    bool tornaDisponivel(const QString &fl, const QString &ct, QString &motivo) override
    {
        chamadas << QStringLiteral("TornaDisponivel %1").arg(ct);
        if (!disponibiliza) {
            motivo = QStringLiteral("recusado");
            return false;
        }
        embarques[k(fl, ct)] = {QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("AGUARDANDO ENTREGA"), {}};
        return true;
    }
    // Only notes the agreement and leaves listas as it is, so the bill still belongs to the other
    // list afterwards.
    void concordaComMudanca(char tipo, const QString &, const QString &ct, const ListaDaInclusao &de) override
    {
        chamadas << QStringLiteral("Mudanca %1 %2 de %3").arg(QLatin1Char(tipo)).arg(ct, de.relacaoDeEntrega);
    }
    bool existeColeta(const QString &fo, const QString &n) override { return coletas.contains(k(fo, n)); }
    std::optional<ColetaDaInclusao> leColeta(const QString &fo, const QString &n) override
    {
        if (coletas.contains(k(fo, n)))
            return coletas[k(fo, n)];
        return std::nullopt;
    }
    // The same row as leColeta: a test that needs the last list puts it in the pickup's
    // ultimaLista.
    std::optional<ColetaDaInclusao> leColetaComLista(const QString &fo, const QString &n) override { return leColeta(fo, n); }
    std::optional<QString> ocorrenciaDaColeta(const QString &fl, const QString &ct) override
    {
        if (ocorrenciasDaColeta.contains(k(fl, ct)))
            return ocorrenciasDaColeta[k(fl, ct)];
        return std::nullopt;
    }
    std::optional<ListaDaInclusao> listaDaColeta(const QString &fl, const QString &ct) override
    {
        if (listasDaColeta.contains(k(fl, ct)))
            return listasDaColeta[k(fl, ct)];
        return std::nullopt;
    }
    // The number is recorded as received, which shows whether the rules padded it.
    QStringList clientesDaLoja(const QString &n) override
    {
        chamadas << QStringLiteral("Loja %1").arg(n);
        return lojas.value(n);
    }
    QString bandeiraDaCampanha(const QString &, const QString &) override { return QStringLiteral("00007"); }
    // Only cnpj decides; branch and campaign are accepted without being looked at.
    QList<ConhecimentoDaInclusao> conhecimentosDaLoja(const QString &, const QString &, const QString &cnpj) override
    {
        return daLoja.value(cnpj);
    }
};

// Plays the user: messages and questions are kept for checking, and the answers are prepared
// beforehand by the test.
class ConversaFalsa : public ConversaDaInclusao {
public:
    QStringList avisos, perguntas;
    std::deque<bool> respostas;
    std::optional<std::pair<QString, QString>> escolha;
    std::optional<QString> loja;
    QStringList escolhas;

    void avisa(const QString &m) override { avisos << m; }
    // Answers are used up in order, one for each question. When none is left the answer is No, so
    // a question that a test did not foresee cannot let a row through.
    bool pergunta(const QString &p) override
    {
        perguntas << p;
        if (respostas.empty())
            return false;
        const bool r = respostas.front();
        respostas.pop_front();
        return r;
    }
    // An empty escolha acts as a chooser closed without choosing; the call is recorded either way.
    std::optional<std::pair<QString, QString>> escolheConhecimento(const QString &n) override
    {
        escolhas << QStringLiteral("nota %1").arg(n);
        return escolha;
    }
    std::optional<QString> escolheLoja(const QString &n, const QString &b) override
    {
        escolhas << QStringLiteral("loja %1 %2").arg(n, b);
        return loja;
    }
};

// The starting point that the tests change as needed: an empty list at branch 01, still waiting to
// be printed, and an entry screen with its flags off.
class Inclusao : public ::testing::Test {
protected:
    ServidorFalso servidor;
    ConversaFalsa conversa;
    ListaEmInclusao lista{QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000009"), QStringLiteral("ABC-1234"),
                          QStringLiteral("AGUARDANDO IMPRESSAO"), {}, {}};
    AmbienteDaInclusao ambiente{QStringLiteral("01"), QStringLiteral("DEMONSTRACAO"), false, false, false};

    // Builds the rules anew at each call, so a change that a test has just made to ambiente is
    // taken into account.
    InclusaoNaRelacao regras() { return InclusaoNaRelacao(servidor, conversa, ambiente); }
    QString ultimoAviso() const { return conversa.avisos.isEmpty() ? QString() : conversa.avisos.last(); }
};

// Blanks at the ends are dropped before padding. A letter, an empty text or nine digits for a
// width of eight give no value, not a shortened number.
TEST(NumeroComZeros, preencheSoNumeros)
{
    EXPECT_EQ(numeroComZeros(QStringLiteral("1234"), 8), QStringLiteral("00001234"));
    EXPECT_EQ(numeroComZeros(QStringLiteral(" 123 "), 10), QStringLiteral("0000000123"));
    EXPECT_FALSE(numeroComZeros(QStringLiteral("12A4"), 8));
    EXPECT_FALSE(numeroComZeros(QStringLiteral("123456789"), 8));
    EXPECT_FALSE(numeroComZeros(QString(), 8));
}

// An available invoice gives a row with the bill's data and the invoice number as typed.
TEST_F(Inclusao, notaDisponivelViraLinhaComANotaDigitada)
{
    servidor.conhecimento("000000000201");
    servidor.nota("00001234", "000000000201");
    const auto linha = regras().porNota(lista, QStringLiteral("00001234"));
    ASSERT_TRUE(linha) << conversa.avisos.join(u'\n').toStdString();
    EXPECT_EQ(linha->controle, QStringLiteral("000000000201"));
    EXPECT_EQ(linha->notaFiscal, QStringLiteral("00001234"));
    EXPECT_EQ(linha->conhecimento, QStringLiteral("00000201"));
    EXPECT_EQ(linha->volumes, 3);
    EXPECT_TRUE(conversa.avisos.isEmpty());

    // porNota only returns the row; the test puts the bill on the list itself, as an entry screen
    // would. The second try is then refused because of the bill, even though it was made by
    // invoice.
    lista.conhecimentos.append({QStringLiteral("02"), QStringLiteral("000000000201")});
    EXPECT_FALSE(regras().porNota(lista, QStringLiteral("00001234")));
    EXPECT_EQ(ultimoAviso(), u8("Esta Nota Fiscal já está nesta Relação de Entrega"));
}

// With two bills for one invoice the user has to pick one.
TEST_F(Inclusao, notaEmDoisConhecimentosAbreOEscolhedor)
{
    servidor.conhecimento("000000000201");
    servidor.conhecimento("000000000202");
    servidor.nota("00005001", "000000000201");
    servidor.nota("00005001", "000000000202");
    // No choice is prepared, so the chooser returns nothing: no row is added, and no message
    // either, since giving up is not an error.
    EXPECT_FALSE(regras().porNota(lista, QStringLiteral("00005001")));
    EXPECT_EQ(conversa.escolhas, QStringList{QStringLiteral("nota 00005001")});
    EXPECT_TRUE(conversa.avisos.isEmpty());

    conversa.escolha = std::pair{QStringLiteral("02"), QStringLiteral("000000000202")};
    const auto linha = regras().porNota(lista, QStringLiteral("00005001"));
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->controle, QStringLiteral("000000000202"));
    // The chosen bill is read again by its control number, in mode "C".
    EXPECT_TRUE(servidor.chamadas.contains(QStringLiteral("ConsultaNota 02 000000000202 C")));
}

// An invoice that does not exist and one that exists but cannot be loaded get different messages.
TEST_F(Inclusao, notaSemCadastroOuSemEmbarque)
{
    EXPECT_FALSE(regras().porNota(lista, QStringLiteral("00000404")));
    EXPECT_EQ(ultimoAviso(), u8("Nota Fiscal não Cadastrada"));

    // no bill offered, no occurrence, no list to explain it: the mode "F" search finds nothing
    servidor.conhecimento("000000000203", "ABC-1234", "01", "01", nullptr);
    servidor.nota("00000203", "000000000203", false);
    EXPECT_FALSE(regras().porNota(lista, QStringLiteral("00000203")));
    EXPECT_EQ(ultimoAviso(), u8("Nota Fiscal não está Disponível para Embarque"));
    EXPECT_TRUE(servidor.chamadas.contains(QStringLiteral("ConsultaNota 00000203  F")));
}

// An invoice that is not on offer because of an open occurrence gets its explanation built from
// the occurrence's parts: the description without its trailing blanks, the date and time with
// seconds, and the list as branch-series-number.
TEST_F(Inclusao, ocorrenciaAguardandoSolucaoMontaAMensagemPelasPartes)
{
    servidor.conhecimento("000000000204");
    servidor.nota("00000204", "000000000204", false);
    servidor.ocorrenciasDaNota[QStringLiteral("00000204")] =
        {QStringLiteral("AVARIA TOTAL  "), {}, QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9)),
         {QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000003"), {}}};
    EXPECT_FALSE(regras().porNota(lista, QStringLiteral("00000204")));
    EXPECT_EQ(ultimoAviso(),
              u8("Nota Fiscal 00000204 não está Disponível para Embarque, nota com Ocorrência (AVARIA TOTAL)\n"
                 "Aguardando Solução, Cadastrada em 16/12/2026 14:05:09 na Relação de Entrega número 01-REC-00000003\n"
                 "OBS: Primeiro deverá ser Solucionado esta Ocorrência para que esta Nota possa ser Incluida em uma\n"
                 "RE, para maiores Informaçãoes sobre esta Nota Fiscal, Consulte a Nota Fiscal"));
}

// The other list's step, by invoice and by bill number: state, answer, what is asked and said.
TEST_F(Inclusao, outraListaPorEstado)
{
    struct Caso {
        const char *situacao;
        bool liberado, resposta, porNota, aceita;
        const char *dito;   // the last message or question
    };
    // The other list's state decides. While it waits for printing, the user is asked and the
    // answer rules. Once printed, nothing is asked: the bill enters silently if released and is
    // refused if not. A cancelled list does not stand in the way.
    const Caso casos[] = {
        {"AGUARDANDO IMPRESSAO", false, false, true, false,
         "Esta Nota Fiscal já está na Relação de Entrega nº: 00000001. Deseja colocá-la nesta Relação de Entrega? "},
        {"AGUARDANDO IMPRESSAO", false, true, true, true,
         "Esta Nota Fiscal já está na Relação de Entrega nº: 00000001. Deseja colocá-la nesta Relação de Entrega? "},
        {"AGUARDANDO IMPRESSAO", false, true, false, true,
         "Este Conhecimento já está na Relação de Entrega nº: 00000001. Deseja colocá-lo nesta Relação de Entrega? "},
        {"DOCUMENTO IMPRESSO", false, false, true, false, "Nota Fiscal já está EM ENTREGA na Filial 01 Relação de Entrega 00000001"},
        {"DOCUMENTO IMPRESSO", true, false, true, true, nullptr},
        {"DOCUMENTO IMPRESSO", false, false, false, false, "Conhecimento já está EM ENTREGA na Filial 01 Relação de Entrega 00000001"},
        {"DOCUMENTO IMPRESSO", true, false, false, true, nullptr},
        {"CANCELADA", false, false, true, true, nullptr},
    };
    // A fresh server and conversation for each case, so that answers and recorded calls cannot
    // leak into the next.
    for (const Caso &c : casos) {
        ServidorFalso s;
        ConversaFalsa cv;
        s.conhecimento("000000000205");
        s.nota("00000205", "000000000205");
        s.listas[k(QStringLiteral("02"), QStringLiteral("000000000205"))] = {
            {QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000001"), QLatin1String(c.situacao)}};
        s.embarqueLiberado[k(QStringLiteral("02"), QStringLiteral("000000000205"))] = c.liberado;
        // Queued even where no question is expected. Yes appears only in cases that do ask, which
        // lets the last check use the same value to expect an agreed move.
        cv.respostas.push_back(c.resposta);
        InclusaoNaRelacao r(s, cv, ambiente);
        // The bill path is given 205 without zeros, so it also relies on the padding to 00000205.
        const bool aceito = c.porNota ? r.porNota(lista, QStringLiteral("00000205")).has_value()
                                      : r.porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("205"))
                                            .has_value();
        const QString caso = QStringLiteral("%1 liberado=%2 sim=%3 nota=%4").arg(QLatin1String(c.situacao)).arg(c.liberado).arg(c.resposta).arg(c.porNota);
        EXPECT_EQ(aceito, c.aceita) << caso.toStdString();
        // A message outranks a question; with neither, the text is empty, which is what a null
        // dito stands for.
        const QString dito = !cv.avisos.isEmpty() ? cv.avisos.last() : cv.perguntas.value(0);
        EXPECT_EQ(dito, c.dito ? u8(c.dito) : QString()) << caso.toStdString();
        // the move is only agreed here: the list's provider makes it when this list is saved
        EXPECT_EQ(s.chamadas.contains(QStringLiteral("Mudanca C 000000000205 de 00000001")), c.resposta) << caso.toStdString();
    }
}

// The two paths differ on purpose here: by invoice the pending occurrence blocks the row, by bill
// number the occurrences are not even asked for.
TEST_F(Inclusao, baixadaComOcorrenciaRecusaPelaNotaMasNaoPeloNumero)
{
    servidor.conhecimento("000000000206");
    servidor.nota("00000206", "000000000206");
    const QString chave = k(QStringLiteral("02"), QStringLiteral("000000000206"));
    servidor.listas[chave] = {{QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000003"), QStringLiteral("BAIXADA")}};
    servidor.ultimas[chave] = {QStringLiteral("DESTINATARIO AUSENTE "), QStringLiteral("AGUARDANDO SOLUCAO"),
                               QDateTime(QDate(2026, 12, 15), QTime(8, 30)), {}};
    EXPECT_FALSE(regras().porNota(lista, QStringLiteral("00000206")));
    EXPECT_EQ(ultimoAviso(), u8("Nota Fiscal 00000206 está Bloqueada pelo Sistema devido a Ocorrência DESTINATARIO AUSENTE em "
                                "15/12/2026 08:30:00 Aguardando Solução..."));

    // Emptied so that the check below sees only the calls made by the bill path.
    servidor.chamadas.clear();
    conversa.avisos.clear();
    EXPECT_TRUE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("206")));
    EXPECT_FALSE(servidor.chamadas.contains(QStringLiteral("Ocorrencias")));

    // written off and gone from the boarding table: refused on both paths
    servidor.embarques.remove(chave);
    // The occurrence goes too, or its message would come first and hide the one about the
    // written-off list.
    servidor.ultimas.remove(chave);
    EXPECT_FALSE(regras().porNota(lista, QStringLiteral("00000206")));
    EXPECT_EQ(ultimoAviso(), u8("Nota Fiscal está na Relação de Entrega 00000003\ne a mesma já foi BAIXADA"));
}

// The boarding text starts with the word MANIFESTO, but the message goes on directly with the
// number, so that word is cut: "MANIFESTO 01-VIA-00000077 ..." is shown as "Embarcou na
// 01-VIA-00000077 ...".
TEST_F(Inclusao, emViagemComOTextoDoManifesto)
{
    servidor.conhecimento("000000000207", "ABC-1234", "02", "01", "EM VIAGEM");
    servidor.nota("00000207", "000000000207");
    EXPECT_FALSE(regras().porNota(lista, QStringLiteral("00000207")));
    EXPECT_EQ(ultimoAviso(), u8("Nota Fiscal 00000207 Embarcou na 01-VIA-00000077 PARA A FILIAL 01 EM 17/12/2026\n"
                                "Este Manifesto deverá ser Recebido para que o Sistema Disponibilise as Notas para Entrega na sua "
                                "Filial.\nEsta Nota Fiscal não poderá entrar nesta Relação de Entrega até que o Manifesto seja Recebido."));
    // the bill path refuses it too
    EXPECT_FALSE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("207")));
    EXPECT_TRUE(ultimoAviso().contains(QStringLiteral("Embarcou na 01-VIA-00000077")));
}

// The bill is at branch 03 while the list belongs to branch 01. That is normally refused, but
// certain installation names and the destination FR let it in.
TEST_F(Inclusao, notaDeOutraFilial)
{
    struct Caso {
        const char *instalacao, *destino;
        bool aceita;
    };
    // The name has to match exactly: the last case has the name of the second plus a trailing
    // blank, and is refused. The FR case passes under the same installation name that is refused
    // for destination 01.
    for (const Caso &c : {Caso{"DEMONSTRACAO", "01", false}, Caso{"KELBUTO", "01", true}, Caso{"ZHVW", "01", true},
                          Caso{"DEMONSTRACAO", "FR", true}, Caso{"KELBUTO ", "01", false}}) {
        ServidorFalso s;
        ConversaFalsa cv;
        s.conhecimento("000000000208", "ABC-1234", "03", c.destino);
        s.nota("00000208", "000000000208");
        // Changed on a copy, so the fixture's own settings stay as they were for the next case.
        AmbienteDaInclusao a = ambiente;
        a.nomeFantasia = QLatin1String(c.instalacao);
        EXPECT_EQ(InclusaoNaRelacao(s, cv, a).porNota(lista, QStringLiteral("00000208")).has_value(), c.aceita) << c.instalacao << c.destino;
        if (!c.aceita)
            EXPECT_EQ(cv.avisos.value(0), u8("Nota Fiscal não Pertence a esta Filial...\nA Nota Fiscal pertence à Filial 03"));
    }
}

// Takes the bill path through its stops in turn: a letter in the number, an unknown bill, and a
// bill without a boarding row, which the user may have made available.
TEST_F(Inclusao, conhecimentoIndisponivelPodeSerDisponibilizado)
{
    servidor.conhecimento("000000000209", "ABC-1234", "01", "01", nullptr);
    EXPECT_FALSE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("2X9")));
    EXPECT_EQ(ultimoAviso(), u8("Digite somente Número..."));
    EXPECT_FALSE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("999")));
    EXPECT_EQ(ultimoAviso(), u8("Conhecimento não Cadastrado"));

    // No: nothing made available
    EXPECT_FALSE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("209")));
    // No answer was queued, so the fake user says No.
    EXPECT_EQ(conversa.perguntas.last(), u8("Este Conhecimento não esta mais Disponível para Entrega\n"
                                            "Deseja torna-lo Disponível e Incluir nesta Relação de Entrega?"));
    EXPECT_FALSE(servidor.chamadas.contains(QStringLiteral("TornaDisponivel 000000000209")));

    // Yes: made available, then the checks again (the other list found now is asked about)
    servidor.chamadas.clear();
    conversa.respostas = {true};
    const auto linha = regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("209"));
    ASSERT_TRUE(linha);
    // A row entered by bill has no typed invoice; it carries two dots in that place.
    EXPECT_EQ(linha->notaFiscal, QStringLiteral(".."));
    // The blank at the end of the filter keeps ConsultaCnhEmbarque out. A single search remains,
    // so the repeated checks work on the bill already found.
    EXPECT_EQ(servidor.chamadas.filter(QStringLiteral("ConsultaCnh ")), QStringList{QStringLiteral("ConsultaCnh 02 UNI 00000209")});
    EXPECT_TRUE(servidor.chamadas.contains(QStringLiteral("TornaDisponivel 000000000209")));

    // the server refuses: its reason is shown, nothing added
    servidor.embarques.clear();
    servidor.disponibiliza = false;
    conversa.respostas = {true};
    EXPECT_FALSE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("209")));
    EXPECT_EQ(ultimoAviso(), QStringLiteral("recusado"));
}

// The plate question needs the customer's screen and automatic payment together. Here the bill
// carries XYZ-9876 and the list's vehicle is ABC-1234.
TEST_F(Inclusao, placaDivergenteNoPagamentoAutomatico)
{
    ambiente.telaDoCliente = true;
    servidor.conhecimento("000000000210", "XYZ-9876");
    // Without automatic payment the differing plates are accepted and nothing is asked.
    ambiente.pagamentoAutomatico = false;
    EXPECT_TRUE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("210")));
    EXPECT_TRUE(conversa.perguntas.isEmpty());

    ambiente.pagamentoAutomatico = true;
    // With the payment flag on, the question comes and the missing answer counts as No. Despite
    // its wording, a Yes below does let the bill in.
    EXPECT_FALSE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("210")));
    EXPECT_EQ(conversa.perguntas.last(), u8("A Placa atual do Conhecimento é XYZ-9876\nO Veículo que você esta usando é o ABC-1234\n"
                                            "O Sistema não permitirá que você coloque esta Conhecimento devido a divergência de "
                                            "Placa!\nContinua mesmo assim?"));
    conversa.respostas = {true};
    EXPECT_TRUE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("210")));
    // the vehicle's own bill is not asked about
    servidor.conhecimento("000000000211", "ABC-1234");
    conversa.perguntas.clear();
    EXPECT_TRUE(regras().porConhecimento(lista, QStringLiteral("02"), QStringLiteral("UNI"), QStringLiteral("211")));
    EXPECT_TRUE(conversa.perguntas.isEmpty());
}

// A store leads to its clients and a client to its bills. The last argument of porLoja says
// whether the number is padded to ten digits or searched as typed.
TEST_F(Inclusao, lojaDaCampanha)
{
    ambiente.telaDoCliente = true;
    servidor.conhecimento("000000000212");
    const ConhecimentoDaInclusao c = servidor.conhecimentos[k(QStringLiteral("02"), QStringLiteral("000000000212"))];
    // Two entries for what the user types as 123: padded it has one client, as typed it has two.
    // Which one answers shows which form was searched.
    servidor.lojas[QStringLiteral("0000000123")] = {QStringLiteral("11.111.111/0001-11")};
    servidor.lojas[QStringLiteral("123")] = {QStringLiteral("22.222.222/0001-22"), QStringLiteral("33.333.333/0001-33")};
    // The same bill is given to two clients, while 22.222.222/0001-22 gets none, for the case of a
    // store without bills.
    servidor.daLoja[QStringLiteral("11.111.111/0001-11")] = {c};
    servidor.daLoja[QStringLiteral("33.333.333/0001-33")] = {c};

    // A single client needs no chooser, so its bill is taken directly.
    const auto r1 = regras().porLoja(lista, QStringLiteral("01"), QStringLiteral("0000000001"), QStringLiteral("123"), true);
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->notaFiscal, QStringLiteral(".."));
    EXPECT_TRUE(servidor.chamadas.contains(QStringLiteral("Loja 0000000123")));

    // typed as is; two clients: the chooser with the campaign's first brand, cancelled adds nothing
    EXPECT_FALSE(regras().porLoja(lista, QStringLiteral("01"), QStringLiteral("0000000001"), QStringLiteral("123"), false));
    // The chooser gets the number as typed and the brand that the fake server returns for the
    // campaign.
    EXPECT_EQ(conversa.escolhas, QStringList{QStringLiteral("loja 123 00007")});
    EXPECT_TRUE(conversa.avisos.isEmpty());
    conversa.loja = QStringLiteral("33.333.333/0001-33");
    EXPECT_TRUE(regras().porLoja(lista, QStringLiteral("01"), QStringLiteral("0000000001"), QStringLiteral("123"), false));
    // The client chosen here exists but has no bills, so the message is about the protocol and not
    // about the store.
    conversa.loja = QStringLiteral("22.222.222/0001-22");
    EXPECT_FALSE(regras().porLoja(lista, QStringLiteral("01"), QStringLiteral("0000000001"), QStringLiteral("123"), false));
    EXPECT_EQ(ultimoAviso(), u8("Protocolo não Cadastrado"));
    // Searched as 0000000077, which has no clients; that is what an unknown store looks like to
    // the rules.
    EXPECT_FALSE(regras().porLoja(lista, QStringLiteral("01"), QStringLiteral("0000000001"), QStringLiteral("77"), true));
    EXPECT_EQ(ultimoAviso(), u8("Loja não Cadastrada..."));
    EXPECT_FALSE(regras().porLoja(lista, QStringLiteral("01"), QStringLiteral("0000000001"), QStringLiteral("7A"), true));
    EXPECT_EQ(ultimoAviso(), u8("Digite somente Número..."));
}

// A pickup numbered 301 for the two tests below. The occurrence and last-list members are left at
// their defaults, meaning that nothing stands against it until a test fills them.
ColetaDaInclusao coleta(const char *situacao, const char *origem = "01")
{
    ColetaDaInclusao c;
    c.filialLancamento = QStringLiteral("01");
    c.controle = QStringLiteral("000000000301");
    c.filialOrigem = QLatin1String(origem);
    c.coleta = QStringLiteral("00000301");
    c.cnpjRemetente = QStringLiteral("61.234.567/0001-17");
    c.razaoSocial = QStringLiteral("DEMO REMETENTE");
    c.situacaoDaColeta = QLatin1String(situacao);
    c.peso = 30;
    c.volumes = 2;
    return c;
}

// On the base screen, occurrences and other lists are looked up separately from the pickup itself.
// Each refused case has a single obstacle, so its message points to the check that stopped it.
TEST_F(Inclusao, coletasDaTelaBase)
{
    struct Caso {
        const char *situacao, *origem, *ocorrencia, *outraLista;
        bool resposta;
        const char *dito;
        bool aceita;
    };
    // Another list matters by its state: a printed one refuses outright, one still waiting for
    // printing asks, and the last two cases differ only in the answer.
    const Caso casos[] = {
        {"AGUARDANDO COLETAR", "01", nullptr, nullptr, false, nullptr, true},
        {"CANCELADA", "01", nullptr, nullptr, false, "Coleta não esta Disponível... Coleta foi Cancelada!", false},
        {"COLETA EFETUADA", "01", nullptr, nullptr, false, "Coleta já foi Efetuada!", false},
        {"AGUARDANDO COLETAR", "02", nullptr, nullptr, false, "Coleta não esta dispocível para esta Filial!", false},
        {"AGUARDANDO COLETAR", "01", "RECUSADA", nullptr, false, "Coleta com Ocorrência RECUSADA Aguardando Solução ", false},
        {"AGUARDANDO COLETAR", "01", nullptr, "DOCUMENTO IMPRESSO", false,
         "Esta Coleta já esta na Relação de Entrega nº 00000002 \nna seguinte situação -> (DOCUMENTO IMPRESSO) e não pode mais ser "
         "alterado",
         false},
        {"AGUARDANDO COLETAR", "01", nullptr, "AGUARDANDO IMPRESSAO", false,
         "Esta Coleta já esta na Relação de Entrega nº: 00000002. Deseja coloca-lo nesta Relação de Entrega? ", false},
        {"AGUARDANDO COLETAR", "01", nullptr, "AGUARDANDO IMPRESSAO", true,
         "Esta Coleta já esta na Relação de Entrega nº: 00000002. Deseja coloca-lo nesta Relação de Entrega? ", true},
    };
    for (const Caso &c : casos) {
        ServidorFalso s;
        ConversaFalsa cv;
        const ColetaDaInclusao col = coleta(c.situacao, c.origem);
        // Stored under the padded number, so the typed 301 has to become 00000301 to be found.
        s.coletas[k(QLatin1String(c.origem), col.coleta)] = col;
        if (c.ocorrencia)
            s.ocorrenciasDaColeta[k(col.filialLancamento, col.controle)] = QLatin1String(c.ocorrencia);
        if (c.outraLista)
            s.listasDaColeta[k(col.filialLancamento, col.controle)] = {QStringLiteral("01"), QStringLiteral("REC"),
                                                                       QStringLiteral("00000002"), QLatin1String(c.outraLista)};
        cv.respostas.push_back(c.resposta);
        const auto linha = InclusaoNaRelacao(s, cv, ambiente).porColeta(lista, QLatin1String(c.origem), QStringLiteral("301"));
        EXPECT_EQ(linha.has_value(), c.aceita) << c.situacao << c.origem;
        const QString dito = !cv.avisos.isEmpty() ? cv.avisos.last() : cv.perguntas.value(0);
        EXPECT_EQ(dito, c.dito ? u8(c.dito) : QString()) << c.situacao << c.origem;
        if (linha)
            EXPECT_EQ(linha->remetente, QStringLiteral("DEMO REMETENTE"));
    }
    // on a printed list the field takes nothing, before any search
    lista.situacao = QStringLiteral("DOCUMENTO IMPRESSO");
    // The fixture's server knows no pickups, so a search would have said that this one is not
    // registered. Getting the message about printing shows that the list's state is checked first;
    // the same call after the state is restored gives the other text.
    EXPECT_FALSE(regras().porColeta(lista, QStringLiteral("01"), QStringLiteral("301")));
    EXPECT_EQ(ultimoAviso(), u8("Relação de Entrega já foi Impressa e\nnão poderá mais ser Alterada"));
    lista.situacao = QStringLiteral("AGUARDANDO IMPRESSAO");
    EXPECT_FALSE(regras().porColeta(lista, QStringLiteral("01"), QStringLiteral("301")));
    EXPECT_EQ(ultimoAviso(), u8("Coleta não Cadastrada!"));
}

// On the customer's screen the occurrence and the last list arrive in the pickup's own row, and
// another list is not asked about but judged by its state.
TEST_F(Inclusao, coletasDaTelaDoCliente)
{
    ambiente.telaDoCliente = true;
    struct Caso {
        const char *solucionada, *descricao, *situacaoDaLista;
        const char *dito;
        bool aceita;
    };
    // An open occurrence refuses with its description trimmed. A solved one lets the pickup in
    // even though its last list is printed, while the same list without an occurrence refuses it.
    // A cancelled list is no obstacle.
    const Caso casos[] = {
        {"NAO", "RECUSADA ", nullptr, "Coleta com Ocorrência (RECUSADA) aguardando Solução... ", false},
        {nullptr, nullptr, "BAIXADA", "Esta Coleta esta na Relação de Entrega nº 00000003 e mesma já foi Baixada.", false},
        {nullptr, nullptr, "DOCUMENTO IMPRESSO", "Coleta já está SENDO COLETADA na Filial 01 Relação de Entrega 00000003", false},
        {"SIM", "RECUSADA", "DOCUMENTO IMPRESSO", nullptr, true},
        {nullptr, nullptr, "CANCELADA", nullptr, true},
    };
    for (const Caso &c : casos) {
        ServidorFalso s;
        ConversaFalsa cv;
        ColetaDaInclusao col = coleta("AGUARDANDO COLETAR");
        // A null value means no occurrence at all, which has to be kept apart from "NAO", an
        // occurrence still open.
        col.solucionada = c.solucionada ? QVariant(QLatin1String(c.solucionada)) : QVariant();
        col.descricaoDaOcorrencia = QLatin1String(c.descricao);
        if (c.situacaoDaLista)
            col.ultimaLista = {QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000003"), QLatin1String(c.situacaoDaLista)};
        s.coletas[k(QStringLiteral("01"), col.coleta)] = col;
        const bool aceito = InclusaoNaRelacao(s, cv, ambiente).porColeta(lista, QStringLiteral("01"), QStringLiteral("301")).has_value();
        EXPECT_EQ(aceito, c.aceita) << c.situacaoDaLista;
        // value(0) gives an empty text when nothing was said, so the accepted cases are also
        // checked for silence.
        EXPECT_EQ(cv.avisos.value(0), c.dito ? u8(c.dito) : QString()) << c.situacaoDaLista;
    }
    // printed lists stay open at the installation that keeps them open
    lista.situacao = QStringLiteral("DOCUMENTO IMPRESSO");
    // Without this flag a printed list would take no more rows, as the base screen's test shows.
    ambiente.impressaAberta = true;
    servidor.coletas[k(QStringLiteral("01"), QStringLiteral("00000301"))] = coleta("AGUARDANDO COLETAR");
    EXPECT_TRUE(regras().porColeta(lista, QStringLiteral("01"), QStringLiteral("301")));
}

// recusaDaExclusao returns the reason for refusing, and an empty text means that the row may go.
// 'L' stands for pickups, as the messages below show, and 'C' for the bills and their invoices.
TEST(ExclusaoDaRelacao, recusasPorEstadoEInstalacao)
{
    struct Caso {
        char tipo;
        bool linhas;
        const char *situacao, *instalacao;
        bool impressaAberta, pode;
    };
    // With no rows there is nothing to delete, whatever the state. A printed list refuses in the
    // plain setting and passes where the flag and installation name are both set. For the
    // written-off list, the same installation may delete a 'C' row but not an 'L' one.
    const Caso casos[] = {
        {'C', false, "AGUARDANDO IMPRESSAO", "", false, false}, {'C', true, "AGUARDANDO IMPRESSAO", "", false, true},
        {'C', true, "DOCUMENTO IMPRESSO", "", false, false},    {'C', true, "DOCUMENTO IMPRESSO", "FENDRAL", true, true},
        {'C', true, "BAIXADA", "ZEMBA", false, true},           {'L', true, "BAIXADA", "ZEMBA", false, false},
        {'L', true, "AGUARDANDO IMPRESSAO", "", false, true},   {'L', false, "AGUARDANDO IMPRESSAO", "", false, false},
    };
    for (const Caso &c : casos) {
        const AmbienteDaInclusao a{QStringLiteral("01"), QLatin1String(c.instalacao), false, c.impressaAberta, false};
        EXPECT_EQ(recusaDaExclusao(c.tipo, c.linhas, QLatin1String(c.situacao), a).isEmpty(), c.pode) << c.tipo << c.situacao << c.instalacao;
    }
    const AmbienteDaInclusao a{QStringLiteral("01"), {}, false, false, false};
    // The missing row is reported first, so the empty state passed here does not matter.
    EXPECT_EQ(recusaDaExclusao('L', false, {}, a), u8("Não existe Coleta para ser Excluida"));
    EXPECT_EQ(recusaDaExclusao('C', true, QStringLiteral("BAIXADA"), a),
              u8("Nota Fiscal não pode ser Excluida desta Relação de Entrega!\nporque já foi Impressa e não pederá ser mais Alterada!"));
}

} // namespace
