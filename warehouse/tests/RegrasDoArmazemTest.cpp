// The warehouse's rules without a window: packaging, cubed weights, save checks, the group path,
// the next NossoCodigo and the odometer of the position generation.
#include "warehouse/RegrasDoArmazem.h"

#include "tests/support/PrintQString.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace cv::warehouse;

// Exercises the warehouse rules as plain functions, passing values in and comparing what comes
// back, with no state shared between tests. Most tests hold a local table of cases and walk it in
// one loop, and the failing row's input is usually streamed into the message so it can be told
// apart. Rules that need outside data get it through a callback: the group path and the note
// header ask a lambda for values, while the position generation hands each result to one. Expected
// texts with accents go through fromUtf8, since QLatin1String would misread their bytes.
TEST(RegrasDoArmazem, EmbalagemRecusaUnidadeVaziaEFatorDaUnidadeMinima)
{
    struct Caso { const char *unidade; double fator; const char *minima; const char *erro; };
    // The factor is judged after rounding, and only when the unit is the minimum one: 1.6 becomes
    // 2 and is refused with SIM, while 12 passes with NAO. The first row has a valid factor, so
    // only the empty unit can cause its refusal.
    const Caso casos[] = {
        {"", 1, "SIM", MsgUnidadeVazia},
        {"CX", 2, "SIM", MsgFatorDaUnidadeMinima},
        {"CX", 1.4, "SIM", ""},          // rounds to 1
        {"CX", 1.6, "SIM", MsgFatorDaUnidadeMinima},
        {"CX", 12, "NAO", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(erroDaEmbalagem(QLatin1String(c.unidade), c.fator, QLatin1String(c.minima)), QString::fromUtf8(c.erro))
            << c.unidade << " " << c.fator;
}

TEST(RegrasDoArmazem, CubagemSoComAsTresMedidasEPesosCubados)
{
    // One zero measure is enough to leave the volume without a value, rather than giving a volume
    // of 0.
    EXPECT_FALSE(cubagemDe(1, 0, 2).has_value());
    // ASSERT rather than EXPECT, because the next line dereferences the optional and that is
    // undefined when it is empty.
    ASSERT_TRUE(cubagemDe(0.5, 1, 1).has_value());
    EXPECT_DOUBLE_EQ(*cubagemDe(0.5, 1, 1), 0.5);
    // The two weights are plain multiples of the volume: 0.5 x 300 = 150 here and 0.5 x 165 = 82.5
    // below.
    EXPECT_DOUBLE_EQ(pesoCubadoRodoviario(0.5), 150);
    EXPECT_DOUBLE_EQ(pesoCubadoAereo(0.5), 82.5);
}

TEST(RegrasDoArmazem, PendenciasNaOrdemDaMensagem)
{
    EXPECT_EQ(pendenciasDoProduto(QStringLiteral("X"), QStringLiteral("D"), QStringLiteral("PICKING"), QString()),
              QStringList{QStringLiteral("- informe o picking (área de coleta) do produto")});
    // The description holds two spaces and must still count as missing.
    const QStringList todas = pendenciasDoProduto(QString(), QStringLiteral("  "), QStringLiteral("PICKING"), QString());
    ASSERT_EQ(todas.size(), 3);
    // Each pending item follows a bare carriage return, with none after the last, so the text must
    // match to the character.
    EXPECT_EQ(mensagemCadastroNaoEfetuado(todas),
              QStringLiteral("Cadastro não efetuado:\r- indique o Cliente\r- digite a descrição\r- informe o picking (área de coleta) do produto"));
    // The same empty picking area is accepted here, because it is demanded for PICKING and not for
    // ESTOQUE.
    EXPECT_TRUE(pendenciasDoProduto(QStringLiteral("X"), QStringLiteral("D"), QStringLiteral("ESTOQUE"), QString()).isEmpty());
}

TEST(RegrasDoArmazem, CaminhoDoGrupoDoTopoAoGrupoEParaNoPaiQueFalta)
{
    // Maps a group's code to its name and its parent's code. 000000 and 000099 are parents with no
    // entry of their own, and 000005 is its own parent.
    const QHash<QString, std::pair<QString, QString>> grupos{
        {QStringLiteral("000001"), {QStringLiteral("FERRAGENS"), QStringLiteral("000000")}},
        {QStringLiteral("000002"), {QStringLiteral("PARAFUSOS"), QStringLiteral("000001")}},
        {QStringLiteral("000003"), {QStringLiteral("SEXTAVADOS"), QStringLiteral("000002")}},
        {QStringLiteral("000004"), {QStringLiteral("ORFAO"), QStringLiteral("000099")}},
        {QStringLiteral("000005"), {QStringLiteral("LACO"), QStringLiteral("000005")}}};
    const LeGrupo le = [&](const QString &c) -> std::optional<std::pair<QString, QString>> {
        // Without this check, value() would return a pair of empty strings for an unknown code,
        // which the caller could not tell from a group that exists.
        if (!grupos.contains(c))
            return std::nullopt;
        return grupos.value(c);
    };
    // The walk climbs 000003, 000002, 000001 and ends at 000000, which is not found; the names
    // come out in the reverse of that order, top first.
    EXPECT_EQ(caminhoDoGrupo(QStringLiteral("000003"), le), QStringLiteral("FERRAGENS - PARAFUSOS - SEXTAVADOS"));
    EXPECT_EQ(caminhoDoGrupo(QStringLiteral("000004"), le), QStringLiteral("ORFAO"));
    // A group that is its own parent must end the climb with its name given once, not loop
    // forever.
    EXPECT_EQ(caminhoDoGrupo(QStringLiteral("000005"), le), QStringLiteral("LACO"));
    // An unknown starting code gives an empty path, unlike an unknown parent, which keeps the
    // names already gathered.
    EXPECT_EQ(caminhoDoGrupo(QStringLiteral("000077"), le), QString());
}

TEST(RegrasDoArmazem, ProximoNossoCodigo)
{
    struct Caso { const char *maximo; std::optional<QString> esperado; };
    // An empty maximum starts the series at 0001, and 0009 becomes 0010, so the number keeps four
    // digits. A suffix that is not a number, or 9999 with no room for a next one, gives no code at
    // all.
    const Caso casos[] = {{"", QStringLiteral("METPAUMP0001")},
                          {"METPAUMP0001", QStringLiteral("METPAUMP0002")},
                          {"METPAUMP0009", QStringLiteral("METPAUMP0010")},
                          {"METPAUMP00AB", std::nullopt},
                          {"METPAUMP9999", std::nullopt}};
    for (const Caso &c : casos)
        EXPECT_EQ(proximoNossoCodigo(QStringLiteral("METPAUMP"), QLatin1String(c.maximo)), c.esperado) << c.maximo;
}

TEST(RegrasDoArmazem, GeracaoComoOdometro)
{
    struct Caso {
        QList<NivelDeGeracao> niveis;
        QStringList nomes;   // empty: only the count and the picking ones are checked
        int quantas;
        int picking;
    };
    const auto n = [](const char *t, const char *i, const char *f) { return NivelDeGeracao{QLatin1String(t), QLatin1String(i), QLatin1String(f)}; };
    // The last level turns fastest: 01-02 by 01-03 gives 0101 to 0103, then 0201 to 0203. With
    // three levels, 2 x 2 x 3 = 12 positions, of which 4 are picking, one for each pair of the
    // first two levels. The two-level case expects none, although 0101 and 0201 also end in 01.
    // The range 8 to 10 is walked as numbers, since as text "10" sorts before "8", and a
    // non-numeric end generates nothing.
    const QList<Caso> casos = {
        {{n("1", "01", "02"), n("2", "01", "03")},
         {QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103"), QStringLiteral("0201"), QStringLiteral("0202"), QStringLiteral("0203")},
         6, 0},
        {{n("1", "01", "02"), n("2", "01", "02"), n("3", "01", "03")}, {}, 12, 4},
        {{n("1", "8", "10")}, {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")}, 3, 0},
        {{n("1", "01", "1A")}, {}, 0, 0},
    };
    for (const Caso &c : casos) {
        QStringList nomes;
        int picking = 0;
        geraPosicoes(c.niveis, [&](const PosicaoGerada &p) {
            nomes << p.nome;
            // Each position must carry one value per level, whatever the length of its joined
            // name.
            EXPECT_EQ(p.valores.size(), c.niveis.size());
            picking += p.picking;
            if (p.picking)
                EXPECT_EQ(p.valores.last(), QStringLiteral("01"));
        });
        EXPECT_EQ(nomes.size(), c.quantas) << nomes.join(u',').toStdString();
        EXPECT_EQ(picking, c.picking);
        if (!c.nomes.isEmpty())
            EXPECT_EQ(nomes, c.nomes);
    }
    // An empty text means the levels are accepted, so a non-numeric start must yield some message;
    // its wording is not fixed here.
    EXPECT_FALSE(erroDosNiveis({n("1", "1A", "3")}).isEmpty());
    EXPECT_TRUE(erroDosNiveis({n("1", "1", "3")}).isEmpty());
}

TEST(RegrasDoArmazem, PadraoDaPosicaoPorFiltroComCuringasEscapados)
{
    // Blanks around the typed text are dropped before the wildcard is added.
    EXPECT_EQ(padraoDaPosicao(QStringLiteral("Inicia"), QStringLiteral(" 01 ")), QStringLiteral("01%"));
    EXPECT_EQ(padraoDaPosicao(QStringLiteral("Termina"), QStringLiteral("01")), QStringLiteral("%01"));
    // The underscore gets a backslash because in a LIKE pattern it would otherwise match any
    // single character.
    EXPECT_EQ(padraoDaPosicao(QStringLiteral("Contém"), QStringLiteral("0_1")), QStringLiteral("%0\\_1%"));
}

TEST(RegrasDoArmazem, TotalDoItemDeEntradaComDescontoEmPercentual)
{
    struct Caso { double q, v, d, total; };
    // The discount is a percentage of quantity times value: 7 x 2.5 = 17.5, less 12.5%, is
    // 15.3125. The total keeps its decimals, as 3 x 1.3333 = 3.9999 shows.
    const Caso casos[] = {{2, 5.00, 10, 9.00}, {2, 0, 10, 0}, {3, 1.3333, 0, 3.9999}, {1, 10, 100, 0}, {7, 2.5, 12.5, 15.3125}};
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(totalDoItemDeEntrada(c.q, c.v, c.d), c.total) << c.q << " x " << c.v << " - " << c.d << "%";
}

TEST(RegrasDoArmazem, SequenciaDaNotaEMaiorMaisUm)
{
    struct Caso { QStringList usados; const char *proxima; };
    // The next number follows the highest one used, whatever the order of the list: 009 before 003
    // still gives 010.
    const Caso casos[] = {{{}, "001"}, {{QStringLiteral("001")}, "002"}, {{QStringLiteral("001"), QStringLiteral("002")}, "003"},
                          // a gap left by a deleted item is never filled: the number may be on a printed mirror
                          {{QStringLiteral("001"), QStringLiteral("004")}, "005"}, {{QStringLiteral("009"), QStringLiteral("003")}, "010"}};
    for (const Caso &c : casos)
        EXPECT_EQ(proximaSequenciaDaNota(c.usados), QLatin1String(c.proxima)) << c.usados.join(u',').toStdString();
}

TEST(RegrasDoArmazem, ClienteDaNotaEOremetenteQuandoODestinoEAEmpresa)
{
    const QString empresa = QStringLiteral("12.345.678/0001-95"), remetente = QStringLiteral("33.445.566/0001-86"),
                  destino = QStringLiteral("61.234.567/0001-17");
    EXPECT_EQ(clienteDaNotaDeEntrada(destino, remetente, empresa), destino);
    EXPECT_EQ(clienteDaNotaDeEntrada(empresa, remetente, empresa), remetente);
    // the company's CNPJ as the configuration holds it, padded
    EXPECT_EQ(clienteDaNotaDeEntrada(empresa, remetente, empresa + QStringLiteral("  ")), remetente);
}

TEST(RegrasDoArmazem, IncluirItemChecaNaOrdemDaTela)
{
    struct Caso { const char *situacao, *produto; double q, v; bool lote; const char *textoDoLote; const char *mensagem; CampoDoItem campo; };
    // Each refused row mends the fault of the row before and leaves the later ones in place, so
    // the message proves which check runs first. A quantity of 0 is refused but a value of 0
    // passes, and a blank lot matters only when the lot is enabled.
    const Caso casos[] = {
        {"ENTRADA EFETUADA", "", 0, -1, true, "", "Essa nota não pode ser alterada pois já foi efetuada a entrada da mesma!", CampoDoItem::Nenhum},
        {"AGUARDANDO ROMANEIO", "", 0, -1, true, "", "Favor escolher um produto!", CampoDoItem::Codigo},
        {"AGUARDANDO ROMANEIO", "0000000001", 0, -1, true, "", "A quantidade informada é invalida!", CampoDoItem::Quantidade},
        {"AGUARDANDO ROMANEIO", "0000000001", 2, -1, true, "", "O valor unitario informada é invalido!", CampoDoItem::Valor},
        {"AGUARDANDO ROMANEIO", "0000000001", 2, 0, true, " ", "Preencha o Lote", CampoDoItem::Lote},
        {"AGUARDANDO ROMANEIO", "0000000001", 2, 0, false, "", "", CampoDoItem::Nenhum},
        {"AGUARDANDO CONFERENCIA", "0000000001", 0.5, 5, true, "L1", "", CampoDoItem::Nenhum},
    };
    for (const Caso &c : casos) {
        ItemDigitado d;
        d.situacao = QLatin1String(c.situacao);
        d.produto = QLatin1String(c.produto);
        d.quantidade = c.q;
        d.valorUnitario = c.v;
        d.loteHabilitado = c.lote;
        d.lote = QLatin1String(c.textoDoLote);
        const RecusaDoItem r = recusaDoItemDeEntrada(d);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.situacao << " " << c.produto << " " << c.q;
        EXPECT_EQ(r.campo, c.campo) << c.mensagem;
    }
}

TEST(RegrasDoArmazem, ExclusaoERomaneioPelaSituacaoDaNota)
{
    struct Caso { const char *situacao; const char *exclusao; bool romaneio; bool fechada; };
    // ARMAZENADA blocks no deletion, yet it neither allows a romaneio nor counts as closed, so the
    // three answers cannot be derived from one another. Trailing blanks in the situation are
    // ignored.
    const Caso casos[] = {{"AGUARDANDO ROMANEIO", "", true, false},
                          {"AGUARDANDO CONFERENCIA", "Essa nota não pode ser apagada pois ela pertence a um Romaneio!", false, false},
                          {"AGUARDANDO ENTRADA", "Essa nota não pode ser apagada pois ela pertence a um Romaneio!", false, false},
                          {"ENTRADA EFETUADA", "Essa nota não pode ser apagada pois já foi efetuada a entrada da mesma!", false, true},
                          {"ARMAZENADA", "", false, false},
                          {"AGUARDANDO ROMANEIO   ", "", true, false}};
    for (const Caso &c : casos) {
        const QString s = QLatin1String(c.situacao);
        EXPECT_EQ(motivoParaNaoApagarANota(s), QString::fromUtf8(c.exclusao)) << c.situacao;
        EXPECT_EQ(podeGerarRomaneio(s), c.romaneio) << c.situacao;
        EXPECT_EQ(notaFechada(s), c.fechada) << c.situacao;
    }
}

TEST(RegrasDoArmazem, CabecalhoDaNotaPedeOsCamposNaOrdem)
{
    const QStringList ordem{QStringLiteral("SerieDaNotaFiscal"), QStringLiteral("Cliente"), QStringLiteral("Remetente"),
                            QStringLiteral("Destinatario"), QStringLiteral("NotaFiscal")};
    // One message more than there are fields: the empty one at the end is for k = 5, when nothing
    // is missing.
    const char *const mensagens[] = {"Favor digitar a serie da nota!", "Favor escolher o cliente da nota!", "Favor escolher o remetente da nota!",
                                     "Favor escolher o destinatario da nota!", "Favor digitar o numero da nota!", ""};
    // with the first k fields filled, the (k+1)th is asked for
    for (int k = 0; k <= ordem.size(); ++k) {
        // With k = 2 the first two columns return X and Remetente is empty, so its message is
        // expected. A column absent from the list has index -1 and would count as filled.
        const auto valor = [&](const char *coluna) { return ordem.indexOf(QLatin1String(coluna)) < k ? QStringLiteral("X") : QString(); };
        EXPECT_EQ(faltaNoCabecalhoDaNota(valor), QString::fromUtf8(mensagens[k])) << k;
    }
}

TEST(RegrasDoArmazem, OfertaDeHorariosPelasMudancasDeDia)
{
    // newest first, as the slots are read; a letter is a day, repeated letters two slots of it
    const auto horarios = [](const char *dias) {
        QList<QDateTime> l;
        int hora = 18;
        for (const char *d = dias; *d; ++d)
            l.append(QDateTime(QDate(2027, 1, 20 - (*d - 'A')), QTime(hora--, 0)));
        return l;
    };
    struct Caso { const char *dias; qsizetype oferecidos; };
    // The cut depends on how the slots fall, not just on the number of days: AABBCCD and ABBBBCD
    // both hold seven slots over four days, yet the first offers 6 and the second all 7. Short
    // lists are offered whole.
    const Caso casos[] = {{"AABBCCD", 6}, {"ABCDE", 4}, {"ABCD", 4}, {"AAAA", 4}, {"A", 1}, {"", 0}, {"ABBBBCD", 7}, {"ABBBBCDE", 7}};
    for (const Caso &c : casos) {
        const QList<QDateTime> todos = horarios(c.dias);
        const QList<QDateTime> oferta = ofertaDeHorarios(todos);
        EXPECT_EQ(oferta.size(), c.oferecidos) << c.dias;
        // always the newest ones, in their order
        EXPECT_EQ(oferta, todos.mid(0, c.oferecidos)) << c.dias;
    }
    EXPECT_EQ(textoDoHorario(QDateTime(QDate(2027, 2, 20), QTime(8, 5))), QStringLiteral("20/02/2027 08:05"));
}

TEST(RegrasDoArmazem, GruposPorDataDeChegada)
{
    const QDate a(2027, 1, 4), b(2027, 1, 6);
    // The group number rises when a date differs from the one before it. The expected list stands
    // in parentheses because the macro would otherwise split it at its commas.
    EXPECT_EQ(gruposPorChegada({a, a, b}), (QList<int>{0, 0, 1}));
    // a date met again after another one opens a group of its own, as the listing walked it
    EXPECT_EQ(gruposPorChegada({a, b, a}), (QList<int>{0, 1, 2}));
    // Two invalid dates compare equal, so missing arrivals in a row share a group.
    EXPECT_EQ(gruposPorChegada({QDate(), QDate(), a}), (QList<int>{0, 0, 1}));
    EXPECT_TRUE(gruposPorChegada({}).isEmpty());
}
