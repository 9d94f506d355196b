// The bill a NOTFIS recipient becomes, without a database: sums, parties, places, series,
// rates and situations, case by case over one small file whose pieces each case changes.
#include "edi/server/ConhecimentoDoNotfis.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace cv;
using namespace cv::edi::server;

namespace {

// Keys go in lower case, so a case that later writes to a record directly must use the lower-case
// name, as the unknown-city case does with c07cidade. A key with capitals would be stored beside
// the original field instead of replacing it.
RegistroNotfis registro(std::initializer_list<std::pair<const char *, QVariant>> campos)
{
    RegistroNotfis r;
    for (const auto &[nome, v] : campos)
        r.insert(QString::fromLatin1(nome).toLower(), v);
    return r;
}

// These are punctuated because the bill's documents are compared with them as exact strings. The
// grouping cases rely on the first eight digits: 77889900 for this sender, 45789123 for the
// recipient.
const QString kCnpjRemetente = QStringLiteral("77.889.900/0001-66");
const QString kCnpjDestinatario = QStringLiteral("45.789.123/0001-91");
const QString kCnpjRedespacho = QStringLiteral("11.222.333/0001-81");
const QString kCnpjPagador = QStringLiteral("10.203.040/0001-94");

// The freight is split into a half and two quarters, so the parts add up to the total: 40 gives
// 20, 10 and 10. Nature, kind and plate carry the invoice number, which lets a case tell whose
// value reached the bill. The default condition C makes the sender pay.
NotaDoNotfis nota(const char *numero, double volumes, double peso, double valor, double frete, const char *condicao = "C")
{
    // The series is blank rather than absent, and each invoice brings a cubage of 0.5, so three of
    // them add up to 1.5. The other two records start empty; the cases that need a redispatch
    // carrier or a payer fill r316 or r317 themselves.
    return {registro({{"C07CondicaoDoFrete", condicao}, {"C08SerieDaNotaFiscal", "   "}, {"C09NumeoDaNotaFiscal", numero},
                      {"C11Natuareza", QStringLiteral("NATUREZA %1").arg(numero)}, {"C12Especie", QStringLiteral("ESPECIE %1").arg(numero)},
                      {"C13Volumes", volumes}, {"C14ValorDaNota", valor}, {"C15Peso", peso}, {"C16PesoCubado", 0.5},
                      {"C21PlacaVeiculo", QStringLiteral("ABC%1").arg(numero).left(7)}, {"C23ValorDoFretePeso", frete / 2},
                      {"C24ValorDoFreteValor", frete / 4}, {"C25ValorTotalDasTaxas", frete / 4}, {"C26ValorTotalDoFrete", frete}}),
            {},
            {}};
}

// One shape serves both the carrier (r316) and the payer (r317). The redispatch case checks this
// postal code and phone on the bill, so changing them here changes what it must expect.
RegistroNotfis parte(const QString &cnpj, const char *cidade, const char *uf)
{
    return registro({{"C02RazaoSocial", "TRANSPORTES DO VALE LTDA"}, {"C03Cnpj", cnpj}, {"C05Endereco", "RUA DO PORTO 1"},
                     {"C06Bairro", "CENTRO"}, {"C07Cidade", cidade}, {"C08Cep", "20000000"}, {"C10Estado", uf}, {"C12Fone", "2133334444"}});
}

// The baseline each case departs from: collected in Campinas, delivered in São Paulo, one invoice
// with freight 50 paid by the sender. A value changed here shifts the expectations of the cases
// that leave it alone, even those with an empty prepara.
struct Entrada {
    DestinatarioDoNotfis d;
    ColetaDoNotfis coleta{QStringLiteral("SP"), QStringLiteral("CAMPINAS"), QStringLiteral("000002")};
    bool paraRedespacho = false;
    FilialDoNotfis f;
    Entrada()
    {
        d.r311 = registro({{"C02Cnpj", kCnpjRemetente}});
        // The blank after the city and the X after the postal code are deliberate input noise. The
        // bill must still find SP|SAO PAULO and give 000001, and must cut 01310100X down to
        // 01310100.
        d.r312 = registro({{"C02RazaoSocial", "DISTRIBUIDORA CENTRO COMERCIO S/A"}, {"C03Cnpj", kCnpjDestinatario}, {"C07Cidade", "SAO PAULO "},
                           {"C08Cep", "01310100X"}, {"C10Estado", "SP"}});
        d.notas = {nota("4711", 3, 10, 100, 50)};
        f.filial = QStringLiteral("01");
        f.empresa = QStringLiteral("01");
        f.usuario = QStringLiteral("MASTER");
        f.uf = QStringLiteral("SP");
        f.hoje = QDate(2026, 6, 15);
    }
};

// Runs the builder with lookups answered from memory. A city outside the map yields an empty code
// and an ISS rate of 0, which is how the misspelt-city case gets its result without any extra
// set-up.
ConhecimentoRecebido gera(const Entrada &e)
{
    static const QMap<QString, QString> cidades{{QStringLiteral("SP|SAO PAULO"), QStringLiteral("000001")},
                                                {QStringLiteral("SP|CAMPINAS"), QStringLiteral("000002")},
                                                {QStringLiteral("RJ|RIO DE JANEIRO"), QStringLiteral("000010")}};
    ConsultasDoNotfis q;
    q.codigoDaCidade = [](const QString &uf, const QString &cidade) { return cidades.value(uf + u'|' + cidade); };
    // The rate depends on both states: SP to SP is 18, SP to any other state 12, and any other
    // origin 0. A wrong origin therefore shows up as a zero rate.
    q.aliquotaIcms = [](const QString &de, const QString &para) { return de == u"SP" ? (para == u"SP" ? 18.0 : 12.0) : 0.0; };
    q.aliquotaIss = [](const QString &uf, const QString &cidade) { return cidades.contains(uf + u'|' + cidade) ? 5.0 : 0.0; };
    // Only the recipient has a classification, and its fifth character must not reach the CFOP.
    // Cases where the sender pays get an empty answer and so exercise the fallback.
    q.classificacaoFiscal = [](const QString &cnpj) { return cnpj == kCnpjDestinatario ? QStringLiteral("5353X") : QString(); };
    return conhecimentoDoNotfis(e.d, e.coleta, e.paraRedespacho, e.f, q);
}

// prepara changes a fresh Entrada and confere checks the bill built from it; the name is what a
// failure message shows, so it should state the rule.
struct Caso {
    const char *nome;
    std::function<void(Entrada &)> prepara;
    std::function<void(const ConhecimentoRecebido &)> confere;
};

TEST(ConhecimentoDoNotfis, eachRuleOfTheBillHoldsForItsCase)
{
    const Caso casos[] = {
        {"three invoices are summed; nature, kind and plate come from the first",
         [](Entrada &e) { e.d.notas = {nota("1001", 3, 10, 100, 40), nota("1002", 2, 20, 200, 20), nota("1003", 1, 30, 300, 0)}; },
         [](const ConhecimentoRecebido &k) {
             EXPECT_EQ(k.volumes, 6);
             EXPECT_DOUBLE_EQ(k.peso, 60);
             EXPECT_DOUBLE_EQ(k.valorDaNota, 600);
             EXPECT_DOUBLE_EQ(k.freteTotal, 60);
             // The invoices bring 40, 20 and 0 of freight, together 60, so the half and the two
             // quarters come to 30, 15 and 15.
             EXPECT_DOUBLE_EQ(k.fretePeso, 30);
             EXPECT_DOUBLE_EQ(k.freteValor, 15);
             EXPECT_DOUBLE_EQ(k.freteTaxas, 15);
             EXPECT_DOUBLE_EQ(k.metragemCubica, 1.5);
             // Cubed weight is the summed cubage times 300: 1.5 × 300 = 450.
             EXPECT_DOUBLE_EQ(k.pesoCubado, 450);
             EXPECT_EQ(k.natureza, u"NATUREZA 1001");
             EXPECT_EQ(k.especie, u"ESPECIE 1001");
             // The invoice carries ABC1001; the bill shows it with a hyphen after the letters.
             EXPECT_EQ(k.placaDoVeiculo, u"ABC-1001");
             ASSERT_EQ(k.notas.size(), 3);
             EXPECT_EQ(k.notas[2].notaFiscal, u"1003");
             // Each invoice row carries the sender's document, not the recipient's.
             EXPECT_EQ(k.notas[2].cnpj, kCnpjRemetente);
         }},
        {"1.5 and 1 volumes make a bill of 2 (half to even) and rows of 2 and 1",
         [](Entrada &e) { e.d.notas = {nota("1", 1.5, 1, 1, 1), nota("2", 1, 1, 1, 1)}; },
         [](const ConhecimentoRecebido &k) {
             // The bill rounds the sum, not the rows: 1.5 + 1 = 2.5, which goes to 2. Adding the
             // rounded rows would give 3, so the two figures may differ.
             EXPECT_EQ(k.volumes, 2);
             ASSERT_EQ(k.notas.size(), 2);
             EXPECT_EQ(k.notas[0].volumes, 2);
             EXPECT_EQ(k.notas[1].volumes, 1);
         }},
        {"condition F without a payer record: the recipient pays, FOB",
         [](Entrada &e) { e.d.notas = {nota("1", 1, 1, 1, 1, "F")}; },
         [](const ConhecimentoRecebido &k) {
             EXPECT_EQ(k.cnpjResponsavelPeloFrete, kCnpjDestinatario);
             EXPECT_EQ(k.cifFob, u"FOB");
             // The payer's classification 5353X is cut to four characters.
             EXPECT_EQ(k.cfop, u"5353");
         }},
        {"condition C: the sender pays, CIF, and with no classification the CFOP is 354",
         [](Entrada &) {},
         [](const ConhecimentoRecebido &k) {
             EXPECT_EQ(k.cnpjResponsavelPeloFrete, kCnpjRemetente);
             EXPECT_EQ(k.cifFob, u"CIF");
             EXPECT_EQ(k.cfop, u"354");
         }},
        {"a payer record pays whatever the condition",
         [](Entrada &e) {
             e.d.notas = {nota("1", 1, 1, 1, 1, "C")};
             e.d.notas[0].r317 = parte(kCnpjPagador, "SANTOS", "SP");
         },
         [](const ConhecimentoRecebido &k) { EXPECT_EQ(k.cnpjResponsavelPeloFrete, kCnpjPagador); }},
        {"ticked redispatch with a 316: the carrier receives in its city; the FOB payer stays the recipient",
         [](Entrada &e) {
             e.d.notas = {nota("1", 1, 1, 1, 1, "F")};
             e.d.notas[0].r316 = parte(kCnpjRedespacho, "RIO DE JANEIRO", "RJ");
             e.paraRedespacho = true;
         },
         [](const ConhecimentoRecebido &k) {
             // The carrier takes the recipient's place for everything tied to delivery: document,
             // city code and postal code.
             EXPECT_EQ(k.cnpjDestinatario, kCnpjRedespacho);
             EXPECT_EQ(k.localDeEntrega, u"000010");
             EXPECT_EQ(k.cepParaSetorizar, u"20000000");
             // The payer is taken from the original recipient, not from the carrier that now
             // stands in the recipient's field.
             EXPECT_EQ(k.cnpjResponsavelPeloFrete, kCnpjDestinatario);
             // Class and rate follow the new destination. SP to RJ crosses a state border, so the
             // class is 6 and the rate 12, where the baseline has 5 and 18.
             EXPECT_EQ(k.classeCfop, u"6");
             EXPECT_DOUBLE_EQ(k.aliquotaIcms, 12);
             ASSERT_TRUE(k.redespacho.has_value());
             EXPECT_EQ(k.redespacho->cidade, u"RIO DE JANEIRO");
             EXPECT_EQ(k.redespacho->fone, u"2133334444");
         }},
        {"unticked redispatch: the recipient stays, the redispatch row is still written",
         [](Entrada &e) { e.d.notas[0].r316 = parte(kCnpjRedespacho, "RIO DE JANEIRO", "RJ"); },
         [](const ConhecimentoRecebido &k) {
             // Only the tick moves the delivery to the carrier; the r316 record alone is enough
             // for the redispatch row.
             EXPECT_EQ(k.cnpjDestinatario, kCnpjDestinatario);
             EXPECT_TRUE(k.redespacho.has_value());
         }},
        {"all-zero freight awaits calculation; same state gives class 5 and the SP rate",
         [](Entrada &e) { e.d.notas = {nota("1", 1, 1, 1, 0)}; },
         [](const ConhecimentoRecebido &k) {
             EXPECT_EQ(k.situacaoDoCalculoDoFrete, u"AGUARDANDO CALCULO");
             EXPECT_DOUBLE_EQ(k.freteTotal, 0);
             EXPECT_EQ(k.classeCfop, u"5");
             EXPECT_EQ(k.localDeEntrega, u"000001");
             EXPECT_EQ(k.localDeColeta, u"000002");
             EXPECT_EQ(k.cepParaSetorizar, u"01310100");
             EXPECT_EQ(k.serie, u"UNI");
             EXPECT_EQ(k.tipoDeDocumento, u"ICMS");
             EXPECT_DOUBLE_EQ(k.aliquotaIcms, 18);
             EXPECT_EQ(k.situacaoDaImpressaoDoCtrc, u"AGUARDANDO IMPRESSAO");
             EXPECT_TRUE(k.observacao.isEmpty());
             // An ordinary bill leaves here without an issue date, even though the branch's day is
             // known. The grouping installation is where that day is used.
             EXPECT_FALSE(k.dataDeEmissao.isValid());
         }},
        {"a freight sent makes the bill calculated",
         [](Entrada &) {},
         [](const ConhecimentoRecebido &k) { EXPECT_EQ(k.situacaoDoCalculoDoFrete, u"FRETE CALCULADO"); }},
        {"service invoices: a delivery inside the collection city is NFST with the city's ISS",
         [](Entrada &e) {
             e.f.notaFiscalServico = QStringLiteral("SIM");
             // Collection moves to the recipient's own city, since the baseline's Campinas to São
             // Paulo trip would count as a delivery between cities.
             e.coleta = {QStringLiteral("SP"), QStringLiteral("SAO PAULO"), QStringLiteral("000001")};
         },
         [](const ConhecimentoRecebido &k) {
             EXPECT_EQ(k.serie, u"NFST");
             EXPECT_EQ(k.tipoDeDocumento, u"ISS");
             EXPECT_DOUBLE_EQ(k.aliquotaIss, 5);
             EXPECT_DOUBLE_EQ(k.aliquotaIcms, 0);
         }},
        {"service invoices: a delivery in another city keeps the branch's CTRC series",
         [](Entrada &e) {
             e.f.notaFiscalServico = QStringLiteral("SIM");
             e.f.serieCtrc = QStringLiteral("B1");
         },
         [](const ConhecimentoRecebido &k) {
             EXPECT_EQ(k.serie, u"B1");
             EXPECT_EQ(k.tipoDeDocumento, u"ICMS");
         }},
        {"an unknown delivery city leaves the place empty and an ISS bill without rate",
         [](Entrada &e) {
             // Overwrites the baseline city, hence the lower-case key. The misspelling is not in
             // the city map, so both the code and the ISS rate come back empty-handed.
             e.d.r312.insert(QStringLiteral("c07cidade"), QStringLiteral("SAO PAOLO"));
             e.f.serieCtrc = QStringLiteral("S1");
         },
         [](const ConhecimentoRecebido &k) {
             EXPECT_TRUE(k.localDeEntrega.isEmpty());
             EXPECT_EQ(k.tipoDeDocumento, u"ISS");
             EXPECT_DOUBLE_EQ(k.aliquotaIss, 0);
         }},
        {"the grouping installation: first root service 07, series NF, issued today, awaiting grouping",
         [](Entrada &e) {
             // The trailing blank in the trade name and the mixed root formats are part of the
             // case: 77.889.900 and 45789123 must both be compared by their digits.
             e.f.nomeFantasia = QStringLiteral("ZEMBA ");
             e.f.raizes = {QStringLiteral("77.889.900"), QStringLiteral("45789123")};
         },
         [](const ConhecimentoRecebido &k) {
             EXPECT_EQ(k.servico, u"07");
             EXPECT_EQ(k.serie, u"NF");
             EXPECT_EQ(k.tipoDeDocumento, u"ICMS");
             EXPECT_EQ(k.dataDeEmissao, QDate(2026, 6, 15));
             EXPECT_EQ(k.situacaoDaImpressaoDoCtrc, u"AGUARDANDO AGRUPAR");
         }},
        {"the grouping installation: second root service 06",
         [](Entrada &e) {
             e.f.nomeFantasia = QStringLiteral("ZEMBA");
             // The same roots in reverse order. The recipient's root now stands first and the
             // service is still 06, so it is not the recipient's document that is matched.
             e.f.raizes = {QStringLiteral("45789123"), QStringLiteral("77889900")};
         },
         [](const ConhecimentoRecebido &k) { EXPECT_EQ(k.servico, u"06"); }},
        {"the grouping installation: no root service 01; elsewhere the roots mean nothing",
         [](Entrada &e) {
             e.f.nomeFantasia = QStringLiteral("ZEMBA");
             e.f.raizes = {QStringLiteral("11111111")};
         },
         [](const ConhecimentoRecebido &k) { EXPECT_EQ(k.servico, u"01"); }},
        {"the zero-rate installation in BA: the root's sender has no tax, and the BA remark",
         [](Entrada &e) {
             e.f.nomeFantasia = QStringLiteral("MARZOLI");
             e.f.raizes = {QStringLiteral("77889900")};
             e.f.uf = QStringLiteral("BA");
         },
         [](const ConhecimentoRecebido &k) {
             // The zero comes from the installation's rule, not from the lookup: the collection is
             // still in SP, which would give 18, as the next case shows.
             EXPECT_DOUBLE_EQ(k.aliquotaIcms, 0);
             EXPECT_DOUBLE_EQ(k.aliquotaIss, 0);
             EXPECT_EQ(k.observacao, u"SUBSTITUICAO TRIBUTARIA - RICMS-BA, ART. 382");
         }},
        {"the zero-rate installation outside BA keeps the rate",
         [](Entrada &e) {
             e.f.nomeFantasia = QStringLiteral("MARZOLI");
             e.f.raizes = {QStringLiteral("77889900")};
         },
         [](const ConhecimentoRecebido &k) { EXPECT_DOUBLE_EQ(k.aliquotaIcms, 18); }},
        {"another installation in BA keeps the rate and still carries the remark",
         [](Entrada &e) {
             e.f.raizes = {QStringLiteral("77889900")};
             e.f.uf = QStringLiteral("BA");
         },
         [](const ConhecimentoRecebido &k) {
             // The branch is in BA but the rate is still 18, so the origin state comes from the
             // collection place; an origin of BA would have given 0 in the lookup.
             EXPECT_DOUBLE_EQ(k.aliquotaIcms, 18);
             EXPECT_FALSE(k.observacao.isEmpty());
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new baseline for each case keeps one case's changes out of the next. An ASSERT inside
        // confere leaves only that lambda, so the remaining cases still run.
        Entrada e;
        c.prepara(e);
        c.confere(gera(e));
    }
}

TEST(ConhecimentoDoNotfis, volumesRoundHalfToEven)
{
    // The halves tell this rounding from the usual one: half away from zero would turn 0.5 into 1
    // and 2.5 into 3. 2.4 and 2.6 check that other fractions go to the nearest integer.
    const std::pair<double, qint64> casos[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.4, 2}, {2.6, 3}, {0, 0}};
    for (const auto &[v, esperado] : casos)
        EXPECT_EQ(volumesInteiros(v), esperado) << v;
}

}  // namespace
