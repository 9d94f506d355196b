// The open duplicatas screens offscreen against the in-process server on SQLite or PostgreSQL,
// each from its menu name: the page items of the report (an invoice discount on each of three
// instalments and counted three times, zero discounts blank, a cancelled invoice left out, a group
// over a page break with one sub-total at its real end), the period read by date parameters, the
// client block and the empty messages.
#include "billing/relatorios/CampoDoCliente.h"
#include "billing/relatorios/RelatorioDuplicatasAbertas.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

class DuplicatasAbertas : public test::LivroDeReceber {
protected:
    template <class T> T *abre()
    {
        return new T(&f->broker(remote::identity::Faturamento));
    }
    void livro()
    {
        // three instalments of one invoice with a discount of 30
        fatura(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("11.111.111/0001-11"), QDate(2026, 3, 1), 30);
        for (int i = 1; i <= 3; ++i)
            duplicata(QStringLiteral("01"), QStringLiteral("00000010"), QStringLiteral("00%1/003").arg(i),
                      QDateTime(QDate(2026, 4, 3), QTime(0, 0)), 100, 100, QStringLiteral("101"));
        // no discount, another bearer, due on the 4th in the afternoon
        fatura(QStringLiteral("02"), QStringLiteral("00000011"), QStringLiteral("22.222.222/0001-22"), QDate(2026, 3, 2));
        duplicata(QStringLiteral("02"), QStringLiteral("00000011"), QStringLiteral("001/001"), QDateTime(QDate(2026, 4, 4), QTime(15, 30)),
                  250.5, 250.5, QStringLiteral("102"));
        // a cancelled invoice whose instalment is still "ABERTA"
        fatura(QStringLiteral("01"), QStringLiteral("00000012"), QStringLiteral("22.222.222/0001-22"), QDate(2026, 3, 2), 0,
               QStringLiteral("CANCELADA"));
        duplicata(QStringLiteral("01"), QStringLiteral("00000012"), QStringLiteral("001/001"), QDateTime(QDate(2026, 4, 3), QTime(0, 0)),
                  999, 999, QStringLiteral("101"));
        // settled and due on the 5th: never listed
        fatura(QStringLiteral("01"), QStringLiteral("00000013"), QStringLiteral("11.111.111/0001-11"), QDate(2026, 3, 2));
        duplicata(QStringLiteral("01"), QStringLiteral("00000013"), QStringLiteral("001/002"), QDateTime(QDate(2026, 4, 3), QTime(0, 0)), 50, 0,
                  QStringLiteral("101"), QStringLiteral("LIQUIDADA"));
        duplicata(QStringLiteral("01"), QStringLiteral("00000013"), QStringLiteral("002/002"), QDateTime(QDate(2026, 4, 5), QTime(0, 0)), 50,
                  50, QStringLiteral("101"));
    }
};

TEST_F(DuplicatasAbertas, PorVencimentoODescontoDaFaturaEmCadaParcelaEContadoTresVezes)
{
    livro();
    auto *tela = abre<TForm_RelatorioDuplicatasAbertas>();
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Relatório de Duplicatas em Aberto"));
    ASSERT_GE(tela->ComboBox_Portador->count(), 4);
    EXPECT_EQ(tela->ComboBox_Portador->itemText(0), QStringLiteral("TODOS OS PORTADORES"));
    EXPECT_FALSE(tela->DateEdit_Vencimento->isEnabled());
    tela->BitBtn_Imprimir->click();
    ASSERT_TRUE(visto.has_value());
    const print::PageDocument todas = *visto;
    // "Usar Data" starts at yesterday; the 4th taken whole
    tela->CheckBox_Data->setChecked(true);
    EXPECT_EQ(tela->DateEdit_Vencimento->date(), QDate::currentDate().addDays(-1));
    tela->DateEdit_Vencimento->setDate(QDate(2026, 4, 4));
    tela->BitBtn_Imprimir->click();
    delete tela;
    EXPECT_EQ(conta(*visto, QStringLiteral("00000013")), 0);
    EXPECT_EQ(conta(*visto, QStringLiteral("00000011")), 1);
    visto = todas;
    ASSERT_EQ(visto->pages.size(), 1);
    const print::Page &p = visto->pages[0];
    EXPECT_EQ(em(p, 40, 3), QStringLiteral("Relatorio de Duplicatas em Aberto ordenado por : VENCIMENTO"));
    EXPECT_EQ(em(p, 184, 3), QString::fromUtf8("Pág.:1"));
    // group of the 3rd: heading on line 9, rows 10..12, the cancelled invoice left out
    EXPECT_EQ(em(p, 7, 9), QStringLiteral("03/04/2026"));
    for (int l = 10; l <= 12; ++l) {
        EXPECT_EQ(em(p, 28, l), QStringLiteral("ALFA PECAS LTDA"));
        EXPECT_EQ(em(p, 76, l), QStringLiteral("00000010"));
        EXPECT_EQ(em(p, 110, l), QStringLiteral("01/03/2026"));
        EXPECT_EQ(em(p, 141, l), QStringLiteral("    100,00"));
        EXPECT_EQ(em(p, 161, l), QStringLiteral("     30,00"));
    }
    EXPECT_EQ(em(p, 7, 14), QStringLiteral("Sub-Total 03/04/2026"));
    EXPECT_EQ(em(p, 141, 14), QStringLiteral("    300,00"));
    EXPECT_EQ(em(p, 161, 14), QStringLiteral("     90,00"));
    // the 4th: no discount, so the column stays blank on row and sub-total
    EXPECT_EQ(em(p, 7, 16), QStringLiteral("04/04/2026"));
    EXPECT_EQ(em(p, 28, 17), QStringLiteral("BETA MOVEIS S/A"));
    EXPECT_EQ(em(p, 161, 17), QString());
    EXPECT_EQ(em(p, 161, 19), QString());
    // without "Usar Data" the one not yet due is listed too
    EXPECT_EQ(em(p, 7, 21), QStringLiteral("05/04/2026"));
    EXPECT_EQ(em(p, 76, 22), QStringLiteral("00000013"));
    EXPECT_EQ(em(p, 7, 26), QStringLiteral("Total Geral"));
    EXPECT_EQ(em(p, 141, 26), QStringLiteral("    600,50"));
    EXPECT_EQ(em(p, 161, 26), QStringLiteral("     90,00"));
    EXPECT_EQ(em(p, 182, 26), QStringLiteral("    600,50"));
    EXPECT_EQ(conta(*visto, QStringLiteral("00000012")), 0);
}

TEST_F(DuplicatasAbertas, UmGrupoQuePassaDaPaginaTemUmSoSubTotalNoFimReal)
{
    fatura(QStringLiteral("01"), QStringLiteral("00000020"), QStringLiteral("11.111.111/0001-11"), QDate(2026, 3, 1));
    for (int i = 1; i <= 70; ++i)
        duplicata(QStringLiteral("01"), QStringLiteral("00000020"), QStringLiteral("%1/070").arg(i, 3, 10, QLatin1Char('0')),
                  QDateTime(QDate(2026, 4, 3), QTime(0, 0)), 10, 10, QStringLiteral("101"));
    auto *tela = abre<TForm_RelatorioDuplicatasAbertas>();
    tela->ComboBox_Ordem->setCurrentText(QStringLiteral("PORTADOR"));
    tela->BitBtn_Imprimir->click();
    delete tela;
    ASSERT_TRUE(visto.has_value());
    ASSERT_EQ(visto->pages.size(), 2);
    // heading on line 9, rows 11..70 (60 of them), the bearer again on the new page
    EXPECT_EQ(em(visto->pages[0], 7, 9), QStringLiteral("BANCO ALFA COBRANCA"));
    EXPECT_EQ(em(visto->pages[0], 50, 70), QStringLiteral("03/04/2026"));
    EXPECT_EQ(conta(print::PageDocument{{}, {visto->pages[0]}}, QStringLiteral("Sub-Total")), 0);
    EXPECT_EQ(em(visto->pages[1], 7, 9), QStringLiteral("BANCO ALFA COBRANCA"));
    EXPECT_EQ(conta(*visto, QStringLiteral("Sub-Total")), 1);
    // ten rows on 11..20, the sub-total of all seventy on 21
    EXPECT_EQ(em(visto->pages[1], 7, 22), QStringLiteral("Sub-Total"));
    EXPECT_EQ(em(visto->pages[1], 141, 22), QStringLiteral("    700,00"));
}

TEST_F(DuplicatasAbertas, OPeriodoDeTresAQuatroDeAbrilPegaOQuartoDiaInteiro)
{
    livro();
    auto *tela = abre<TForm_RelatorioDuplicatasAbertasNoPeriodo>();
    EXPECT_TRUE(tela->CheckBox_Data->isChecked());
    EXPECT_EQ(tela->DateEdit_VencimentoDe->date(), QDate::currentDate().addDays(-1));
    tela->DateEdit_VencimentoDe->setDate(QDate(2026, 4, 3));
    tela->DateEdit_VencimentoAte->setDate(QDate(2026, 4, 4));
    tela->BitBtn_Imprimir->click();
    // the cancelled invoice is left out in the query itself
    EXPECT_EQ(tela->ClientDataSet_Duplicata->recordCount(), 4);
    delete tela;
    ASSERT_TRUE(visto.has_value());
    const print::Page &p = visto->pages[0];
    EXPECT_EQ(em(p, 61, 4), QString::fromUtf8("Período de : 03/04/2026"));
    EXPECT_EQ(em(p, 116, 4), QString::fromUtf8("até : 04/04/2026"));
    // by due date every row takes two lines: its date, then the row
    EXPECT_EQ(em(p, 7, 8), QStringLiteral("03/04/2026"));
    EXPECT_EQ(em(p, 28, 9), QStringLiteral("ALFA PECAS LTDA"));
    EXPECT_EQ(em(p, 142, 9), QStringLiteral("    100,00"));
    EXPECT_EQ(em(p, 160, 9), QStringLiteral("     30,00"));
    EXPECT_EQ(em(p, 7, 15), QStringLiteral("Sub-Total 03/04/2026"));
    EXPECT_EQ(em(p, 7, 17), QStringLiteral("04/04/2026"));
    EXPECT_EQ(em(p, 28, 18), QStringLiteral("BETA MOVEIS S/A"));
    EXPECT_EQ(conta(*visto, QStringLiteral("00000013")), 0);
}

TEST_F(DuplicatasAbertas, OClienteComSeuEnderecoEOAvisoQuandoSoHaCanceladas)
{
    livro();
    db->exec(QStringLiteral("Insert into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) values "
                            "('22.222.222/0001-22', 'TELEFONE COMERCIAL', '(11) 5555-0000', 'JOSE')"));
    auto *tela = abre<TForm_RelatorioDuplicatasAbertasNoPeriodoCliente>();
    tela->Cliente->MaskEdit_Cnpj->setValue(QStringLiteral("22.222.222/0001-22"));
    ASSERT_TRUE(tela->Cliente->sai());
    EXPECT_EQ(tela->Cliente->DBEdit_Cliente->text(), QStringLiteral("BETA MOVEIS S/A"));
    tela->DateTimePicker_Inicio->setDate(QDate(2026, 4, 3));
    tela->DateTimePicker_Fim->setDate(QDate(2026, 4, 3));
    tela->BitBtn_Imprimir->click();
    EXPECT_FALSE(visto.has_value());
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Fatura Aberta no Período para este Cliente"));
    tela->DateTimePicker_Fim->setDate(QDate(2026, 4, 4));
    tela->BitBtn_Imprimir->click();
    delete tela;
    ASSERT_TRUE(visto.has_value());
    const print::Page &p = visto->pages[0];
    EXPECT_EQ(em(p, 45, 3), QStringLiteral("Relatorio de Duplicatas em Aberto - Cliente"));
    EXPECT_EQ(em(p, 7, 8), QStringLiteral("BETA MOVEIS S/A"));
    EXPECT_EQ(em(p, 7, 9), QStringLiteral("RUA DAS FLORES Numero: 100"));
    EXPECT_EQ(em(p, 7, 10), QStringLiteral("SAO PAULO SP       Fone:(11) 5555-0000"));
    EXPECT_EQ(em(p, 50, 14), QStringLiteral("04/04/2026"));
    EXPECT_EQ(em(p, 142, 14), QStringLiteral("    250,50"));
    EXPECT_EQ(em(p, 7, 16), QStringLiteral("Sub-Total"));
    EXPECT_EQ(em(p, 7, 20), QStringLiteral("Total Geral"));
    EXPECT_EQ(em(p, 182, 20), QStringLiteral("    250,50"));
}

TEST_F(DuplicatasAbertas, UmCnpjDesconhecidoAvisaEAbreAConsultaEOnzeDigitosViramCpf)
{
    shell::DefineBrokersDasConsultas(&f->broker(remote::identity::Licenca), &f->broker(remote::identity::Comercial));
    ui::ScopedModalRunner consulta([](QDialog &) { return int(QDialog::Rejected); });
    auto *tela = abre<TForm_RelatorioDuplicatasAbertasNoPeriodoCliente>();
    tela->Cliente->MaskEdit_Cnpj->setValue(QStringLiteral("99.999.999/9999-99"));
    EXPECT_FALSE(tela->Cliente->sai());
    // the message, then the look-up (which searches the typed text itself)
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.first().text, QString::fromUtf8("Cliente não Cadastrado"));
    EXPECT_EQ(consulta.calls(), 1);
    EXPECT_EQ(tela->Cliente->DBEdit_Cliente->text(), QString());
    // eleven digits typed into the CNPJ mask are a CPF
    cliente(QStringLiteral("123.456.789-01"), QStringLiteral("JOSE DA SILVA"));
    tela->Cliente->MaskEdit_Cnpj->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    tela->Cliente->MaskEdit_Cnpj->setValue(QStringLiteral("12.345.678/901 -  "));
    EXPECT_TRUE(tela->Cliente->sai());
    EXPECT_EQ(tela->Cliente->cnpj(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(tela->Cliente->DBEdit_Cliente->text(), QStringLiteral("JOSE DA SILVA"));
    delete tela;
    shell::DefineBrokersDasConsultas(nullptr, nullptr);
}

TEST_F(DuplicatasAbertas, NaOrdemDeClienteUmDescontoQueArredondaAZeroFicaEmBranco)
{
    fatura(QStringLiteral("01"), QStringLiteral("00000030"), QStringLiteral("11.111.111/0001-11"), QDate(2026, 3, 1), 0.5);
    duplicata(QStringLiteral("01"), QStringLiteral("00000030"), QStringLiteral("001/001"), QDateTime(QDate(2026, 4, 3), QTime(0, 0)), 10, 10,
              QStringLiteral("101"));
    auto *tela = abre<TForm_RelatorioDuplicatasAbertas>();
    tela->ComboBox_Ordem->setCurrentText(QStringLiteral("CLIENTE"));
    tela->BitBtn_Imprimir->click();
    delete tela;
    ASSERT_TRUE(visto.has_value());
    const print::Page &p = visto->pages[0];
    EXPECT_EQ(em(p, 7, 9), QStringLiteral("ALFA PECAS LTDA"));
    EXPECT_EQ(em(p, 50, 10), QStringLiteral("03/04/2026"));
    EXPECT_EQ(em(p, 161, 10), QString());
    // the sub-total's discount is above zero, so it prints
    EXPECT_EQ(em(p, 161, 12), QStringLiteral("      0,50"));
}

TEST_F(DuplicatasAbertas, SemDuplicatasAbertasAvisa)
{
    auto *tela = abre<TForm_RelatorioDuplicatasAbertas>();
    tela->BitBtn_Imprimir->click();
    delete tela;
    EXPECT_FALSE(visto.has_value());
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Faturas Emitidas para este período"));
}

} // namespace

namespace {

// The server's sessions read dates in either order (PostgreSQL's date style; SQLite has none):
// the period travels as date parameters, so the same rows come back.
class DatasEmQualquerOrdem : public DuplicatasAbertas, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        anterior = qgetenv("PGDATESTYLE");
        qputenv("PGDATESTYLE", GetParam());
        DuplicatasAbertas::SetUp();
    }
    void TearDown() override
    {
        DuplicatasAbertas::TearDown();
        if (anterior.isEmpty())
            qunsetenv("PGDATESTYLE");
        else
            qputenv("PGDATESTYLE", anterior);
    }
    QByteArray anterior;
};

TEST_P(DatasEmQualquerOrdem, OPeriodoDeTresAQuatroDeAbrilTrazAsMesmasLinhas)
{
    livro();
    auto *tela = abre<TForm_RelatorioDuplicatasAbertasNoPeriodo>();
    tela->DateEdit_VencimentoDe->setDate(QDate(2026, 4, 3));
    tela->DateEdit_VencimentoAte->setDate(QDate(2026, 4, 4));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(tela->ClientDataSet_Duplicata->recordCount(), 4);
    delete tela;
    ASSERT_TRUE(visto.has_value());
    EXPECT_EQ(conta(*visto, QStringLiteral("00000011")), 1);
    EXPECT_EQ(conta(*visto, QStringLiteral("00000013")), 0);
}

INSTANTIATE_TEST_SUITE_P(Ordens, DatasEmQualquerOrdem, ::testing::Values("ISO, MDY", "SQL, DMY", "German, DMY"));

} // namespace
