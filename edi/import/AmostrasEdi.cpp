/*
 * Builds the demo's EDI files in memory as lists of fixed-width lines, without touching the disk.
 * Each function lays out one file through Linha, whose em() calls put texts at the 1-based columns
 * of the layout, and amostrasDaDemo() pairs each list with its file name. The files refer to one
 * another: invoice 00012001 appears in several, so a change to it must be carried to the others.
 * The values are fixed except for one due date, which follows the current day.
 */
#include "edi/import/AmostrasEdi.h"

#include <QDate>

namespace cv::edi {

namespace {

// A line of `largura` blanks with each text laid at its 1-based position.
class Linha {
public:
    explicit Linha(int largura) : m_l(largura, u' ') {}
    Linha &em(int inicio, const QString &texto)
    {
        // Position 1 is index 0, so em(4, "ABC") fills indices 3 to 5, and the start must be 1 or
        // more. Text past the end of the line is dropped without an error, and a later call
        // overwrites an earlier one where they overlap.
        for (qsizetype i = 0; i < texto.size() && inicio - 1 + i < m_l.size(); ++i)
            m_l[inicio - 1 + i] = texto[i];
        // Returning the line itself lets calls chain on a temporary; texto() then hands back a
        // copy before that temporary is destroyed.
        return *this;
    }
    Linha &em(int inicio, const char *texto) { return em(inicio, QString::fromUtf8(texto)); }
    QString texto() const { return m_l; }

private:
    QString m_l;
};

// Shared by the files below, so that a party has the same number in each. The fourteen digits
// carry no punctuation and fill columns 4 to 17 of record 311 exactly.
const char *const kRemetente = "77889900000166";
const char *const kDistribuidora = "45789123000191";
const char *const kMercado = "10203040000194";
const char *const kLojaNova = "93001234000134";   // in no register: the validation registers it

// An invoice line holds no recipient number: it belongs to the recipient line above it, so each
// nota() call must follow its destinatario().
QStringList notfis31()
{
    QStringList l;
    l << Linha(240).em(1, "000").em(4, "CEM POR CENTO ALGODAO").em(39, "CARROVELOX").em(74, "150626").em(80, "0930").em(84, "NOT150600001").texto();
    l << Linha(240).em(1, "310").em(4, "NOTFI150600001").texto();
    l << Linha(240).em(1, "311").em(4, kRemetente).em(18, "ISENTO").em(33, "AVENIDA ANDRADE NEVES 45").em(73, "CAMPINAS")
             .em(108, "13013160").em(117, "SP").em(126, "15062026").em(134, "CEM POR CENTO ALGODAO CONFECCOES LTDA").texto();
    // The code passed last is 3550308 both for SAO PAULO and for the misspelt SAO PAOLO, so only
    // the city's name disagrees.
    const auto destinatario = [&](const char *razao, const char *cnpj, const char *end, const char *bairro, const char *cidade,
                                  const char *cep, const char *ibge) {
        l << Linha(240).em(1, "312").em(4, razao).em(44, cnpj).em(58, "ISENTO").em(73, end).em(113, bairro).em(133, cidade)
                 .em(168, cep).em(177, ibge).em(186, "SP").em(234, "1").texto();
    };
    // the shipper states each invoice's freight, so its bills come calculated, ready to print
    const auto nota = [&](const char *numero, const char *valor, const char *peso, const char *volumes, const char *frete) {
        // Nothing is padded here, so the numeric arguments must bring their own zeros: volumes
        // fills columns 79 to 85, valor 86 to 100 and peso 101 to 107, each starting where the one
        // before ends.
        l << Linha(240).em(1, "313").em(4, "ROM0001").em(19, "R01").em(26, "1").em(27, "1").em(28, "1").em(29, "C").em(30, "1")
                 .em(33, numero).em(41, "14062026").em(49, "CONFECCOES").em(64, "CAIXAS").em(79, volumes).em(86, valor)
                 .em(101, peso).em(108, "00050").em(113, "S").em(114, "N").em(198, frete).texto();
        l << Linha(240).em(1, "314").em(4, volumes).em(11, "CAIXAS").em(26, "CAMISETAS DE ALGODAO").texto();
    };
    destinatario("DISTRIBUIDORA CENTRO COMERCIO S/A", kDistribuidora, "AVENIDA PAULISTA 1000", "BELA VISTA", "SAO PAULO", "01310100",
                 "3550308");
    // The last two digits are decimals: 000000000250000 is 2500.00 and 0012050 is 120.50, the
    // figures preFaturaDhl() gives for this same invoice in split parts.
    nota("00012001", "000000000250000", "0012050", "0000500", "000000000004520");
    nota("00012002", "000000000080000", "0003000", "0000200", "000000000002080");
    destinatario("MERCADO DO PORTO ALIMENTOS LTDA", kMercado, "RUA DO COMERCIO 12", "CENTRO", "SANTOS", "11010140", "3548500");
    nota("00012003", "000000000120000", "0005000", "0000300", "000000000003150");
    // a recipient the register lacks, its city misspelt: corrected before it is registered
    destinatario("LOJAS DO BAIRRO LTDA", kLojaNova, "RUA AUGUSTA 930", "CONSOLACAO", "SAO PAOLO", "01305000", "3550308");
    nota("00009301", "000000000065000", "0002500", "0000150", "000000000001890");
    l << Linha(240).em(1, "318").em(4, "000000000450000").em(19, "000000000020050").em(34, "000000000000150")
             .em(49, "000000000001000").texto();
    return l;
}

// The older layout: 000 and 010 to 017, its dates as ddmmyy and narrower names.
QStringList notfis10()
{
    QStringList l;
    l << Linha(240).em(1, "000").em(4, "CEM POR CENTO ALGODAO").em(39, "CARROVELOX").em(74, "150626").em(80, "1000").em(84, "NOT150600002").texto();
    l << Linha(240).em(1, "010").em(4, "NOTFI150600002").texto();
    // The address takes 35 columns here, 33 to 67, against 40 in record 311, and the date six
    // instead of eight. The city therefore starts at 68 and not 73, and the name at 127 and not
    // 134.
    l << Linha(240).em(1, "011").em(4, kRemetente).em(18, "ISENTO").em(33, "AVENIDA ANDRADE NEVES 45").em(68, "CAMPINAS")
             .em(103, "13013160").em(112, "SP").em(121, "150626").em(127, "CEM POR CENTO ALGODAO CONFECCOES").texto();
    l << Linha(240).em(1, "012").em(4, "DISTRIBUIDORA CENTRO COMERCIO S/A").em(39, kDistribuidora).em(53, "ISENTO")
             .em(68, "AVENIDA PAULISTA 1000").em(103, "BELA VISTA").em(118, "SAO PAULO").em(153, "01310100").em(162, "3550308")
             .em(171, "SP").texto();
    l << Linha(240).em(1, "013").em(4, "ROM0002").em(29, "C").em(30, "1").em(33, "00012101").em(41, "140626").em(47, "CONFECCOES")
             .em(62, "CAIXAS").em(77, "0000400").em(84, "000000000150000").em(99, "0008000").texto();
    return l;
}

QStringList relpen()
{
    QStringList l;
    l << Linha(95).em(1, "000").em(4, "CEM POR CENTO ALGODAO").em(39, "CARROVELOX").em(74, "150626").em(80, "1100").em(84, "REL150600001").texto();
    l << Linha(95).em(1, "370").em(4, "RELPE150600001").texto();
    l << Linha(95).em(1, "371").em(4, kRemetente).em(19, "15062026").em(27, "CEM POR CENTO ALGODAO CONFECCOES LTDA").texto();
    // The last number equals the days from the invoice's date to the 15 June of record 371: 15 - 1
    // = 14 here and 15 - 3 = 12 on the next line. Changing a date means changing it too.
    l << Linha(95).em(1, "372").em(4, "1").em(7, "00011001").em(15, "01062026").em(23, "014").texto();
    l << Linha(95).em(1, "372").em(4, "1").em(7, "00011002").em(15, "03062026").em(23, "012").texto();
    return l;
}

QStringList prefat()
{
    QStringList l;
    l << Linha(200).em(1, "000").em(4, "CEM POR CENTO ALGODAO").em(39, "CARROVELOX").em(74, "150626").em(80, "1200").em(84, "PRE150600001").texto();
    l << Linha(200).em(1, "390").em(4, "PREFA150600001").texto();
    l << Linha(200).em(1, "391").em(4, kRemetente).em(19, "ISENTO").em(34, "CEM POR CENTO ALGODAO CONFECCOES LTDA").texto();
    // The amount 000000000035000 is repeated in records 393 and 395, and must stay equal in all
    // three.
    l << Linha(200).em(1, "392").em(4, "PF2026060001").em(24, "15062026").em(32, "30062026").em(40, "0001").em(44, "000000000035000")
             .em(59, "I").texto();
    // Bill 000000001001 and invoice 00012001 are the ones relcon() reports on, under the same
    // numbers and date.
    l << Linha(200).em(1, "393").em(4, kRemetente).em(19, "1").em(24, "00012001").em(44, "14062026").em(52, "1").em(57, "000000001001")
             .em(69, "14062026").em(77, kRemetente).em(92, kDistribuidora).em(107, "J").em(108, "000000000035000").em(123, "000000000035000")
             .texto();
    // The two parts add up to the amount of record 393: 30000 + 5000 = 35000. The weight ends in
    // column 200, the last of the line, where a longer text would be cut.
    l << Linha(200).em(1, "394").em(4, "000000000030000").em(64, "000000000005000").em(194, "0012050").texto();
    l << Linha(200).em(1, "395").em(4, "000000000035000").em(19, "000000000000100").texto();
    return l;
}

QStringList relcon()
{
    QStringList l;
    l << Linha(95).em(1, "000").em(4, "CEM POR CENTO ALGODAO").em(39, "CARROVELOX").em(74, "150626").em(80, "1300").em(84, "CON150600001").texto();
    l << Linha(95).em(1, "380").em(4, "RELCO150600001").texto();
    l << Linha(95).em(1, "381").em(4, kRemetente).em(19, "15062026").em(27, "CEM POR CENTO ALGODAO CONFECCOES LTDA").texto();
    l << Linha(95).em(1, "382").em(4, "15062026").em(12, "CON150600001").em(26, "15062026").em(34, "000").em(37, "PROCESSADO").texto();
    l << Linha(95).em(1, "383").em(4, "00012001").em(12, "1").em(15, "14062026").em(23, "000").texto();
    l << Linha(95).em(1, "384").em(4, "CAMPINAS").em(14, "1").em(19, "000000001001").em(31, "14062026").em(39, "000").texto();
    // Names only the invoice; its bill is the one on the 384 line before it.
    l << Linha(95).em(1, "385").em(4, "00012001").em(12, "1").em(15, "000").texto();
    return l;
}

// The logistics firm's own pre-invoice: amounts as whole and decimal parts. It pays the demo EDI
// shipper's printed bill 02/000000009420 for its invoice 00012001, so the conference agrees. Due a
// month after the file is laid out: an invoice is never due before it is issued, and a fixed day
// would have passed on any demo started after it.
QStringList preFaturaDhl()
{
    // addMonths() falls back to the last day of a shorter month: 31 January gives 28 or 29
    // February. The eight digits fill columns 50 to 57, right up to the freight.
    const QString vencimento = QDate::currentDate().addMonths(1).toString(QStringLiteral("ddMMyyyy"));
    QStringList l;
    l << Linha(157).em(1, "000").em(4, "DHL LOGISTICS").em(39, "CARROVELOX").em(74, "15062026").em(82, "1400").em(86, "DHL1506000001").texto();
    // The freight is split into 0000000098 and 40, that is 98.40. The number 0000123 recurs in the
    // 002 and 003 lines and ties them to this one.
    l << Linha(157).em(1, "001").em(4, "DP001").em(9, "CEM POR CENTO").em(23, "001").em(26, "12345678000195").em(40, "0000123").em(47, "F")
             .em(48, "R").em(49, "U").em(50, vencimento).em(58, "0000000098").em(68, "40").em(70, "01062026").em(78, "15062026")
             .em(86, "77889900000166").em(100, "000000000").em(109, ",").em(110, "00").em(112, "000000000").em(121, "00").texto();
    l << Linha(157).em(1, "002").em(4, "0000123").em(11, "000001").em(17, "ABC1234").em(24, "14062026").em(32, "SP001").em(37, "0001")
             .em(41, "5000").em(45, "001205").em(51, "00").em(53, "0000004500").em(63, "00").em(65, "00000400").em(73, "00")
             .em(75, "00000350").em(83, "00").em(85, "00000010").em(93, "00").em(95, "00000000").em(103, "00").em(105, "00000015")
             .em(113, "00").em(115, "00000000").em(123, "00").em(125, "00000025").em(133, "00").em(135, "0000000450").em(145, "00")
             .em(147, "F").em(148, "R").em(149, "U").texto();
    // Repeats the figures of invoice 00012001 in notfis31(): 000000120 and 50 for the weight
    // 0012050, 00000002500 and 00 for the value 2500.00.
    l << Linha(157).em(1, "003").em(4, "0000123").em(11, "F").em(12, "R").em(13, "U").em(14, "00012001").em(22, "1").em(25, "14062026")
             .em(33, "000000120").em(42, "50").em(44, "00000002500").em(55, "00").em(57, "ROT0000001").em(67, "000001")
             .em(73, "45789123000191").em(87, "0000001").em(94, "5000").em(98, "DISTRIBUIDORA CENTRO").em(128, "SAO PAULO").texto();
    return l;
}


// A remittance of the shipper's DataSul ERP: two invoices of one recipient not yet registered,
// the first with its city misspelt (the release stops there until the clerk corrects it).
QStringList remessaDataSul()
{
    QStringList l;
    l << Linha(94).em(1, "01").em(3, "15122026").em(11, "080000").em(17, kRemetente).em(36, "CEM POR CENTO ALGODAO CONFECCOES LTDA")
             .em(76, "11222333000181").texto();
    const auto nota = [&](const char *cidade, const char *numero, const char *volumes, const char *peso, const char *valor,
                          const char *cubagem) {
        // The recipient is fixed here, so both invoices share its number and address and only the
        // arguments vary. Each number must fill its field: peso takes columns 237 to 247 and valor
        // starts at 248.
        l << Linha(372).em(1, "02").em(3, "93300111000102").em(22, "ISENTO").em(41, "ARMARINHOS DA PRACA LTDA")
                 .em(81, "RUA DA CONSOLACAO 2200").em(121, "CONSOLACAO").em(151, cidade).em(176, "SP").em(180, "01302001")
                 .em(200, numero).em(224, volumes).em(237, peso).em(248, valor).em(259, "CARROVELOX").em(283, cubagem)
                 .em(294, "CARROVELOX").texto();
    };
    nota("SAO PAOLO", "0009311", "000012", "00000012550", "00000185000", "00000025000");
    nota("SAO PAULO", "0009312", "000008", "00000008000", "00000092000", "00000010000");
    return l;
}

// The Kelpa firm's files from the demo depositor, whose freight table prices Santos: an invoice
// file (one store ready to price, one city misspelt, one recipient the register lacks) and an
// order file (two orders, and a "PV" line the import counts but keeps not).
QString linhaKelpa(const char *destinatario, const char *nome, const char *cidade, const char *nota, const char *serie,
                   const char *valor, const char *volumes, const char *peso, const char *pedido, const char *tipo)
{
    // Invoices and orders share this layout, and the type in the last two columns, 346 and 347,
    // tells them apart. All ten arguments are plain texts, so two swapped ones would still
    // compile.
    return Linha(347).em(1, "KELPA1").em(7, "61234567000117").em(27, destinatario).em(44, "ISENTO").em(56, nome)
        .em(96, "RUA DO COMERCIO 12").em(164, "CENTRO").em(179, cidade).em(209, "SP").em(212, "11010140").em(220, "1131057900")
        .em(235, "LJ01").em(240, nota).em(247, serie).em(250, valor).em(264, volumes).em(271, peso).em(292, "61234567000117")
        .em(306, pedido).em(316, "14/12/2026").em(326, "12/12/2026").em(336, "CARROVELOX").em(346, tipo).texto();
}

QStringList notasKelpa()
{
    // The three lines also cover three forms of the series: UNI, blank and S/U. The first two
    // recipients share the CNPJ root 73444555.
    return {linhaKelpa("73444555000104", "MAGAZINE DEMONSTRACAO LTDA", "SANTOS", "0007901", "UNI", "00000000184050", "0000012",
                       "000000000042300", "KP7901", "NF"),
            linhaKelpa("73444555000287", "MAGAZINE DEMONSTRACAO LTDA", "SANTS", "0007902", "   ", "00000000096000", "0000006",
                       "000000000018750", "KP7902", "NF"),
            linhaKelpa("93300790000101", "BAZAR DA ESQUINA LTDA", "SANTOS", "0007903", "S/U", "00000000032000", "0000002",
                       "000000000006500", "KP7903", "NF")};
}

QStringList pedidosKelpa()
{
    // In all three lines the invoice number is seven zeros and the series blank; what identifies
    // the order is the KP number in column 306.
    return {linhaKelpa("73444555000104", "MAGAZINE DEMONSTRACAO LTDA", "SANTOS", "0000000", "   ", "00000000051000", "0000004",
                       "000000000011000", "KP7911", "PE"),
            linhaKelpa("73444555000287", "MAGAZINE DEMONSTRACAO LTDA", "SANTOS", "0000000", "   ", "00000000027500", "0000002",
                       "000000000005250", "KP7912", "PE"),
            linhaKelpa("73444555000287", "MAGAZINE DEMONSTRACAO LTDA", "SANTOS", "0000000", "   ", "00000000001000", "0000001",
                       "000000000000500", "KP7913", "PV")};
}

}  // namespace

QList<AmostraEdi> amostrasDaDemo()
{
    // The lists are built anew on each call, so the due date follows the day of the call. The file
    // names must stay distinct, since the files go into one folder.
    return {{QStringLiteral("NOTFIS31_ALGODAO.TXT"), notfis31()}, {QStringLiteral("NOTFIS10_ALGODAO.TXT"), notfis10()},
            {QStringLiteral("RELPEN_ALGODAO.TXT"), relpen()},     {QStringLiteral("PREFAT_ALGODAO.TXT"), prefat()},
            {QStringLiteral("RELCON_ALGODAO.TXT"), relcon()},     {QStringLiteral("PREFATURA_DHL.TXT"), preFaturaDhl()},
            {QStringLiteral("REMESSA_DATASUL_ALGODAO.TXT"), remessaDataSul()},
            {QStringLiteral("KELPA_NOTAS_DEPOSITO.TXT"), notasKelpa()}, {QStringLiteral("KELPA_PEDIDOS_DEPOSITO.TXT"), pedidosKelpa()}};
}

}  // namespace cv::edi
