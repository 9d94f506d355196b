// The payable-instalments report against the in-process server on SQLite or PostgreSQL: its
// lists and defaults, every instalment of the tables (the demo's too) printed once with the debit
// postings as its amount, the choices as parameters (a supplier holding a quote), the empty
// result, and a CPF typed into the CNPJ mask.
#include "appserver/db/Database.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "finance/reports/DuplicatasPagar.h"
#include "finance/reports/tests/ServidorDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/text/NumberFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDateEdit>
#include <QLineEdit>

#include <cmath>

using namespace cv;
using namespace cv::finance::relatorios;

namespace {

constexpr double colunaDaTelaDP = 0.6 * 9 * 25.4 / 72;

// Every text at a column below the heading, page after page.
QStringList naColunaDP(const print::PageDocument &doc, int coluna)
{
    QStringList r;
    for (const print::Page &p : doc.pages)
        for (const print::PageItem &i : p.items)
            if (i.kind == print::PageItem::Kind::Text && std::lround(i.rectMm.left() / colunaDaTelaDP) == coluna
                && std::lround(i.rectMm.top() / 4.0) >= 12)
                r << i.text.trimmed();
    return r;
}

class DuplicatasDaTela : public teste::ServidorDosRelatorios {
protected:
    DuplicatasDaTela() : ServidorDosRelatorios("cvduppag_") { banco.opcoes.contasPagasDaDemo = true; }
    std::unique_ptr<TForm_DuplicatasPagar> tela()
    {
        auto t = std::make_unique<TForm_DuplicatasPagar>(&f->broker(remote::identity::Faturamento));
        t->show();
        QApplication::processEvents();
        return t;
    }
};

} // namespace

TEST_F(DuplicatasDaTela, EveryInstalmentOnceWithItsDebitPostings)
{
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Relatório de Duplicatas a Pagar"));
    EXPECT_EQ(t->ComboBox_Filial->itemText(0), QStringLiteral("TODAS AS FILIAIS"));
    EXPECT_TRUE(t->ComboBox_Filial->itemText(1).startsWith(QStringLiteral("01- ")));
    EXPECT_EQ(t->ComboBox_Plano->itemText(0), QStringLiteral("TODOS OS PLANOS DE CONTAS"));
    EXPECT_EQ(t->ComboBox_Situacao->currentIndex(), 1);
    EXPECT_EQ(t->ComboBox_Quebra->currentText(), QString::fromUtf8("LIQUIDAÇÃO"));
    EXPECT_EQ(t->ComboBox_Ordem->currentText(), QStringLiteral("FORNECEDOR"));
    EXPECT_FALSE(t->CheckBox_VencimentoInicial->isChecked());
    EXPECT_TRUE(t->CheckBox_VencimentoFinal->isChecked());
    EXPECT_FALSE(t->CheckBox_CompraInicial->isEnabled());
    EXPECT_FALSE(t->Edit_Cnpj->isVisible());
    t->CheckBox_Todos->setChecked(false);
    EXPECT_TRUE(t->Edit_Cnpj->isVisible());
    t->CheckBox_Todos->setChecked(true);
    t->filtrarPor(2);
    EXPECT_TRUE(t->CheckBox_LiquidacaoInicial->isChecked());
    EXPECT_FALSE(t->CheckBox_VencimentoFinal->isChecked());
    EXPECT_FALSE(t->DateEdit_VencimentoFinal->isEnabled());
    t->CheckBox_LiquidacaoInicial->setChecked(false);
    t->CheckBox_LiquidacaoFinal->setChecked(false);
    t->ComboBox_Situacao->setCurrentIndex(0);
    t->ComboBox_Quebra->setCurrentIndex(3);   // FORNECEDOR: no groups

    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    const int parcelas = db->scalar(QStringLiteral("Select Count(*) from ContaPagarDuplicata")).toInt();
    ASSERT_GT(parcelas, 0);
    EXPECT_EQ(naColunaDP(*doc, 75).size(), parcelas);
    const double debitos = db->scalar(QStringLiteral("Select Sum(CC.Debito) from ContaPagarDuplicataCC CC, ContaPagarDuplicata D where "
                                                     "D.FilialLancamento=CC.FilialLancamento and D.Controle=CC.Controle and D.Ordem=CC.Ordem "
                                                     "and D.SituacaoDaDuplicata<>'CANCELADA'")).toDouble();
    EXPECT_EQ(naColunaDP(*doc, 97).last(), text::formatFloat(QStringLiteral("##,###0.00"), debitos));
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/DuplicatasPagar.pdf"));
}

TEST_F(DuplicatasDaTela, ChoicesGoAsParametersAndNothingFoundIsSaid)
{
    SelecaoDasDuplicatas s;
    s.fornecedor = QStringLiteral("11.222.333/0001-8'");
    const ConsultaDoRelatorio q = consultaDasDuplicatas(s);
    EXPECT_TRUE(q.sql.contains(QStringLiteral("Where (CtaPag.Fornecedor = :Fornecedor)  Order By   CtaPagDup.DataDaLiquidacao,CtaPag.Diversos")))
        << q.sql.toStdString();
    ASSERT_EQ(q.params.size(), 1);
    data::ClientDataSet ds;
    preparaConsulta(ds, &f->broker(remote::identity::Faturamento), q);
    ASSERT_NO_THROW(ds.open());
    EXPECT_TRUE(ds.isEmpty());

    auto t = tela();
    t->CheckBox_Todos->setChecked(false);
    t->Edit_Cnpj->setText(s.fornecedor);
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Não há Movimento para os Dados Informados...")));
}

TEST(DuplicatasPagarCnpj, ElevenDigitsAreRebuiltAsACpf)
{
    EXPECT_EQ(cpfDoCnpjDigitado(QStringLiteral("12.345.678/901 -__")), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(cpfDoCnpjDigitado(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11.222.333/0001-81"));
}
