// The load map's rules without window or database: the five checks before a list in their
// order, the receipt a settlement names, the driver's information text and the loading hour.
#include "loads/docks/RegrasDoMapa.h"

#include <gtest/gtest.h>

using namespace cv::loads::mapa;

namespace {

// The expected texts carry accents in UTF-8; read as Latin-1 they would not match the messages.
QString u8m(const char *t) { return QString::fromUtf8(t); }

// An empty expected text means the load passes the checks.
struct CasoDaLista {
    const char *nome;
    CargaParaAListaDoMapa carga;
    QString esperado;
};

} // namespace

TEST(RegrasDoMapa, asCincoConferenciasDaListaNaOrdem)
{
    // The third field stays "01", so a load given branch "02" counts as another branch's.
    const auto carga = [](const char *situacao, const char *filial, bool pedido, int listas) {
        return CargaParaAListaDoMapa{QString::fromLatin1(situacao), QString::fromLatin1(filial), QStringLiteral("01"), pedido, listas};
    };
    // The first two rows break several rules at once, so the message they get fixes the order of
    // the checks. Two or more open lists refuse, one or none pass. The last row shows that
    // trailing blanks in the state and the branch do not matter.
    const CasoDaLista casos[] = {
        // a generated load says so even when it is another branch's
        {"gerada", carga("CARGA GERADA", "02", true, 5), u8m(MsgCargaJaGerada)},
        {"outra filial", carga("AGUARDANDO EXPORTACAO", "02", true, 5),
         u8m("A relação de entrega só pode ser gerada pela filial que incluiu essa carga (02) !")},
        {"exportada", carga("CARGA EXPORTADA", "01", false, 0), u8m(MsgCargaNaoPodeSerGerada)},
        {"com pedido", carga("AGUARDANDO EXPORTACAO", "01", true, 0), u8m(MsgCargaComPedidos)},
        {"duas listas", carga("AGUARDANDO EXPORTACAO", "01", false, 2), u8m(MsgDuasListasAbertas)},
        {"tres listas", carga("AGUARDANDO EXPORTACAO", "01", false, 3), u8m(MsgDuasListasAbertas)},
        {"uma lista", carga("AGUARDANDO EXPORTACAO", "01", false, 1), QString()},
        {"nenhuma lista", carga("AGUARDANDO EXPORTACAO ", "01 ", false, 0), QString()},
    };
    for (const CasoDaLista &c : casos)
        EXPECT_EQ(verificaCargaDoMapa(c.carga), c.esperado) << c.nome;
}

TEST(RegrasDoMapa, oReciboDoAcertoPelasPosicoesDaSituacao)
{
    // Read by position, counting from 0: the fixed words fill 0 to 15, the branch stands at 18 and
    // 19, the number starts at 22.
    const ReciboDoAcerto r = reciboDoAcerto(QStringLiteral("CONSTA NO RECIBO: 03- 00001234"));
    EXPECT_TRUE(r.consta);
    EXPECT_EQ(r.filial, QStringLiteral("03"));
    EXPECT_EQ(r.numero, QStringLiteral("00001234"));
    // The words must be complete and start at the first character: one letter short or one leading
    // blank is enough to fail.
    for (const char *outra : {"EM ABERTO", "CONSTA NO RECIB", " CONSTA NO RECIBO: 01- 00000001", ""})
        EXPECT_FALSE(reciboDoAcerto(QLatin1String(outra)).consta) << outra;
    // A text that ends right after the words gives an empty branch.
    EXPECT_TRUE(reciboDoAcerto(QStringLiteral("CONSTA NO RECIBO")).filial.isEmpty());
}

TEST(RegrasDoMapa, oTextoDeInformacoesSomenteComOQueHa)
{
    InformacoesDoMotorista i;
    i.nome = QStringLiteral(" ANTONIO PEREIRA ");
    i.documentosDoMes = 3;
    // The day plays no part in the text, which shows month and year.
    i.mes = QDate(2026, 12, 10);
    EXPECT_EQ(textoDeInformacoes(i), u8m("O motorista ANTONIO PEREIRA possui um total de 3 cargas em dezembro/2026"));
    i.acertos = 2;
    i.totalDevido = 1234.5;
    i.listasEmAberto = 1;
    i.cargasEmAberto = 4;
    EXPECT_EQ(textoDeInformacoes(i),
              u8m("O motorista ANTONIO PEREIRA possui um total de 3 cargas em dezembro/2026"
                  "\r\rHá um total de R$ 1.234,50 em créditos referentes à 2 RE's"
                  "\r\r1 RE's estão em aberto. É necessário solicitar os comprovantes de entrega."
                  "\r\rHá também 4 destinadas à ele. Verifique"));
    // The amount owed is still 1234.5 here; the paragraph on credits depends on the number of
    // settlements, not on the sum.
    i.acertos = 0;
    i.cargasEmAberto = 0;
    EXPECT_FALSE(textoDeInformacoes(i).contains(u8m("créditos")));
    EXPECT_FALSE(textoDeInformacoes(i).contains(u8m("Há também")));
}

TEST(RegrasDoMapa, aHoraDeCarregamento)
{
    // Blank is valid and means that no hour was given.
    for (const char *boa : {"", "  ", "00:00", "09:30", "23:59"})
        EXPECT_TRUE(horaDeCarregamentoValida(QLatin1String(boa))) << boa;
    // The form is strict, two digits, colon, two digits: 9:30 fails for its missing zero, 09:30x
    // for the extra letter.
    for (const char *ruim : {"24:00", "9:30", "09:60", "0930", "ab:cd", "09:30x"})
        EXPECT_FALSE(horaDeCarregamentoValida(QLatin1String(ruim))) << ruim;
}
