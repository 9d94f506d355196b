// The state tax file on a fresh demo database, with no register touched: from its menu row a
// clerk writes branch 01's file for the month of the seeded bills up to the server's today, which
// the tests' reader accepts with one record 70 per printed or cancelled bill and one record 71
// per invoice of the printed ones; a final date after the server's today is refused with its
// message and writes nothing.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tax/sintegra/GeraArquivoSintegra.h"
#include "tax/tests/VerificadorSintegra.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

namespace {

QByteArray conteudoDoSintegra(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(SintegraDaDemo, aClerkWritesTheBranchFileOfTheMonthFromTheMenu)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f);
    c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
    ui::RecordingMessageSink sink;
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("SINTEGRA.TXT"));
    ui::ScopedModalRunner salvar([&](QDialog &d) {
        static_cast<QFileDialog &>(d).selectFile(caminho);
        return int(QDialog::Accepted);
    });
    auto db = f.connection();
    const QDate hoje = db->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'"))
                           .toDateTime()
                           .date();
    ASSERT_TRUE(hoje.isValid());
    const QDate inicio(hoje.year(), hoje.month(), 1);
    // What the file must declare, counted here from the seeded rows: printed and cancelled bills of
    // a series of their own with a number of their own, and the printed ones' invoices.
    const data::Params periodo{data::Param{QStringLiteral("I"), QDateTime(inicio, QTime(0, 0)), data::FieldType::DateTime},
                               data::Param{QStringLiteral("F"), QDateTime(hoje, QTime(23, 59, 59)), data::FieldType::DateTime}};
    const int bills = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='01' and DataDeEmissao>=:I and "
                                                "DataDeEmissao<=:F and SituacaoDaImpressaoDoCtrc in ('CANCELADO', 'DOCUMENTO IMPRESSO') and "
                                                "SerieDoConhecimento not in ('NFST', 'MINUTA') and Conhecimento<>Controle"),
                                 periodo)
                          .toInt();
    const int notas = db->scalar(QStringLiteral("Select Count(*) from ConhecimentoNotaFiscal N join CONHECIMENTO C on "
                                                "(C.FilialLancamento=N.FilialLancamento and C.Controle=N.Controle) where "
                                                "C.FilialLancamento='01' and C.DataDeEmissao>=:I and C.DataDeEmissao<=:F and "
                                                "C.SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' and C.SerieDoConhecimento not in ('NFST', 'MINUTA') and "
                                                "C.Conhecimento<>C.Controle"),
                                 periodo)
                          .toInt();
    ASSERT_GT(bills, 0);
    // The server's day is the seeding's, as on a demo just started.
    f.setClock(QDateTime(hoje, QTime(18, 0)));

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *t = qobject_cast<tax::sintegra::TForm_GeraArquivoSintegra *>(test::abrePeloMenu(despacho, f, "Form_GeraArquivoSintegra"));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->ComboBox_Filial->currentText().startsWith(QStringLiteral("01-")));
    t->edData01->setText(inicio.toString(QStringLiteral("dd/MM/yyyy")));
    t->edData02->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    t->btnGerar->click();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("Arquivo \"%1\" gerado com exito!").arg(QDir::toNativeSeparators(caminho)));
    const QByteArray bytes = conteudoDoSintegra(caminho);
    tax::testes::ContagemSintegra contagem;
    const QStringList problemas = tax::testes::problemasDoSintegra(bytes, &contagem);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(u'\n').toStdString();
    EXPECT_EQ(contagem.porTipo.value(QStringLiteral("70")), bills);
    EXPECT_EQ(contagem.porTipo.value(QStringLiteral("71")), notas);
    EXPECT_TRUE(bytes.startsWith("1011222333000181110042490114"));

    // A final date after the server's today: its message, then the closing one, and no file.
    sink.messages.clear();
    QFile::remove(caminho);
    t->edData02->setText(hoje.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    t->btnGerar->click();
    QStringList textos;
    for (const ui::Message &m : sink.messages)
        textos << m.text;
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Registro 10: Data final não pode ser maior que a Data atual"),
                                   QStringLiteral("Foram encontrados erros!")}));
    EXPECT_FALSE(QFile::exists(caminho));
    t->close();
}
