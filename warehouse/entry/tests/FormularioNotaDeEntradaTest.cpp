// The entry invoice on the dot-matrix form: the grid of a fixture invoice with a kit item, its
// observations and a second page against a golden file; which invoices take the form.
#include "warehouse/entry/FormularioNotaDeEntrada.h"

#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using warehouse::FormularioDaNota;

namespace formulario_teste {

// The fixture holds literals and fixed dates only, so the printed grid is the same on each run and
// can be compared whole with the golden file.
TEST(FormularioDaNotaDeEntrada, kitObservacoesESegundaPaginaNaGrade)
{
    FormularioDaNota f;
    f.notaFiscal = QStringLiteral("00004321");
    f.cfop = QStringLiteral("949");
    f.descricaoCfop = QStringLiteral("OUTRA ENTRADA DE MERCADORIA OU PRESTACAO DE SERVICO NAO ESPECIFICADA");
    f.emissao = QDate(2026, 12, 28);
    f.mesmaUf = true;
    f.destinatario = QStringLiteral("61.234.567/0001-17");
    f.razaoSocial = QStringLiteral("METALURGICA PAULISTA LTDA");
    f.tipoDeEndereco = QStringLiteral("RUA");
    f.endereco = QStringLiteral("DAS FORJAS");
    f.numero = QStringLiteral("100");
    f.bairro = QStringLiteral("CENTRO");
    f.cep = QStringLiteral("01001000");
    f.cidade = QStringLiteral("SAO PAULO");
    f.uf = QStringLiteral("SP");
    f.inscricao = QStringLiteral("111222333444");
    f.observacoes = {QStringLiteral("MERCADORIA PALETIZADA"), QStringLiteral("CONFERIR LACRES")};
    // One material has a whole quantity and the other a fraction, 2 and 0.5, so the golden file
    // shows both kinds.
    f.materiais = {{QStringLiteral("CX-PAPEL"), QStringLiteral("CAIXA DE PAPELAO"), 2, 0.75}, {QStringLiteral("FITA"), QStringLiteral("ROLO"), 0.5, 3.2}};
    // a kit first (its materials, then its total), then enough items for a second page; the
    // second kit item finds the materials taken
    f.itens.append({QStringLiteral("KIT-01"), QStringLiteral("KIT DE FIXACAO"), QStringLiteral("10 UN"), QStringLiteral("KT"), 4, 12.5, 50, true});
    // The 48 rows run from PAR-01 to PAR-48 with totals from 1.25 to 60.00. No two rows are alike,
    // so a lost, repeated or misplaced one changes the grid. With the two kits there are 50 items
    // against a form of 72 lines.
    for (int n = 1; n <= 48; ++n)
        f.itens.append({QStringLiteral("PAR-%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("PARAFUSO SEXTAVADO"), QStringLiteral("100 UN"),
                        QStringLiteral("CX"), double(n), 1.25, n * 1.25, false});
    // The third text is empty here and filled in the other items, so the last row also shows how a
    // blank column is laid out.
    f.itens.append({QStringLiteral("KIT-02"), QStringLiteral("KIT DE REPARO"), QString(), QStringLiteral("KT"), 1, 9, 9, true});
    const print::TextDocument d = warehouse::formularioDaNotaDeEntrada(f);
    EXPECT_EQ(d.settings.lines, 72);
    EXPECT_EQ(d.settings.columns, 120);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S12cpp);
    EXPECT_FALSE(d.settings.preview.enabled);
    EXPECT_EQ(d.settings.title, QStringLiteral("Nota de Entrada: 00004321"));
    // Stops the test on a wrong page count, before a comparison whose long difference would hide
    // the cause.
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_TRUE(test::matchesGolden(print::documentGrid(d), QStringLiteral("warehouse/entry/tests/golden/FormularioNotaDeEntrada.txt")));
}

TEST(FormularioDaNotaDeEntrada, soOFornecedorConfiguradoNaFilial14)
{
    struct Caso { const char *filial, *remetente, *configurado; bool formulario; };
    // Blanks around the sender's number are ignored, while another branch or another sender rules
    // the form out. In the last case both numbers are empty and therefore equal, yet the answer is
    // false: an installation with no configured supplier must not use the form for an invoice
    // without a sender.
    const Caso casos[] = {{"14", "33.445.566/0001-86", "33.445.566/0001-86", true},
                          {"14", " 33.445.566/0001-86 ", "33.445.566/0001-86", true},
                          {"01", "33.445.566/0001-86", "33.445.566/0001-86", false},
                          {"14", "61.234.567/0001-17", "33.445.566/0001-86", false},
                          {"14", "", "", false}};
    for (const Caso &c : casos)
        EXPECT_EQ(warehouse::usaFormularioDaNota(QLatin1String(c.filial), QLatin1String(c.remetente), QLatin1String(c.configurado)), c.formulario)
            << c.filial << " " << c.remetente;
}

} // namespace formulario_teste
