// The batch screen's rules without a window: the component set-up by layout version, the
// certificate warning, the search's server call, the marking of rows, the batch list and the
// rows each maintenance action takes.
#include "cte/LoteRegras.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// The bills dataset as the search leaves it: local rows with the columns the rules read.
std::unique_ptr<data::ClientDataSet> ctes(const QList<std::pair<QString, QString>> &linhas)
{
    auto ds = std::make_unique<data::ClientDataSet>();
    // Every column has to be defined before createDataSet runs. The order of these calls matters
    // too, because appendRecord below passes its thirteen values by position and not by name.
    auto campo = [&](const char *nome, int tamanho) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.size = tamanho;
        ds->fieldDefs().append(f);
    };
    campo("FilialLancamento", 2);
    campo("Controle", 12);
    campo("Conhecimento", 12);
    campo("CodigoDoErroCte", 3);
    campo("DescricaoDoErro", 250);
    campo("ReEnvia", 3);
    campo("Marcada", 12);
    campo("DACTE", 50);
    campo("NumeroDoLote", 50);
    campo("NumeroDoRecibo", 50);
    campo("NumeroDoProtocolo", 50);
    campo("RazaoSocialRemetente", 60);
    campo("RazaoSocialDestinatario", 60);
    ds->createDataSet();
    int n = 0;
    // Row n gets Controle n padded to twelve digits and Conhecimento n + 500 padded to eight, so
    // row 1 holds 000000000001 and 00000501. The tests name rows by these values.
    for (const auto &[status, reenvia] : linhas) {
        ++n;
        ds->appendRecord({QStringLiteral("01"), QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')),
                          QStringLiteral("%1").arg(n + 500, 8, 10, QLatin1Char('0')), status, QStringLiteral("texto de ") + status,
                          reenvia, QStringLiteral("NAO"), QStringLiteral("dacte%1").arg(n), QStringLiteral("000000077"),
                          QStringLiteral("recibo"), QStringLiteral("protocolo"), QStringLiteral("REM %1").arg(n),
                          QStringLiteral("DES %1").arg(n)});
    }
    // Appending leaves the cursor away from the start. Some tests edit the current row straight
    // away and count on it being row 1.
    ds->first();
    return ds;
}

// Collects the Controle of the marked rows in grid order by walking the cursor to the end. A test
// that checks the cursor's position must therefore do so before calling this.
QStringList marcadasEm(data::ClientDataSet &ds)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        if (ds.fieldByName(QStringLiteral("Marcada"))->asString().trimmed() == QLatin1String("SIM"))
            out << ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    return out;
}

TEST(LoteRegras, eachLayoutVersionSetsTheComponentAsItsRowSays)
{
    test::TemporaryHome home;
    struct Caso {
        const char *versao;
        fiscal::TVersaoManualCTe esperada;
        const char *versaoDoDataSet, *esquemas, *retrato;
    };
    // The padded " vm104 " shows that the version text is trimmed before it is matched. The 1.03
    // row has a relative template path while the other two have absolute ones, and ModeloRetrato
    // is expected exactly as written here.
    const Caso casos[] = {
        {"vm103", fiscal::TVersaoManualCTe::vm103, "1.03", "C:\\Carrovelox 3.0\\Esquemas\\1.03\\", "Templates\\Dacte\\1.03\\retrato.rtm"},
        {" vm104 ", fiscal::TVersaoManualCTe::vm104, "1.04", "C:\\Carrovelox 3.0\\Esquemas\\",
         "C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\Retrato.rtm"},
        {"vm200", fiscal::TVersaoManualCTe::vm200, "2.00", "C:\\Carrovelox 3.0\\Esquemas\\",
         "C:\\Carrovelox 3.0\\Templates\\2.00\\DACTE\\Retrato.rtm"},
    };
    // The loop needs an installation without Logo.jpg, since it expects the blank logo. The file
    // is created only afterwards, so the two halves can't change places.
    for (const Caso &c : casos) {
        fiscal::TfdCTe cte;
        fiscal::TfdCTeDataSet ds;
        // The settings are filled by position: the second is the CNPJ, the third the state, the
        // fourth the environment's name and the fifth the version. The CNPJ goes in with
        // punctuation and is expected back as digits only.
        preparaComponenteCTe(cte, ds, {QString(), QStringLiteral("11.222.333/0001-81"), QStringLiteral("SP"),
                                       QString::fromUtf8("Produção"), QLatin1String(c.versao), QString()});
        EXPECT_EQ(cte.VersaoManual(), c.esperada) << c.versao;
        EXPECT_EQ(ds.Versao(), QLatin1String(c.versaoDoDataSet)) << c.versao;
        EXPECT_EQ(cte.DacteSettings().ModeloRetrato, QLatin1String(c.retrato)) << c.versao;
        EXPECT_EQ(cte.CNPJ(), QStringLiteral("11222333000181"));
        EXPECT_EQ(cte.Ambiente(), fiscal::TAmbienteKind::akProducao);
        EXPECT_EQ(cte.MaxSizeLoteEnvio(), 500);
        EXPECT_TRUE(cte.IgnoreInvalidCertificates());
        EXPECT_FALSE(cte.ValidarEsquemaAntesEnvio());
        EXPECT_EQ(cte.TipoCertificado(), fiscal::TCertificadoKind::ckFile);
        EXPECT_EQ(cte.DacteSettings().FraseHomologacao, QStringLiteral("SEM VALOR FISCAL"));
        // without the 1.04 logo the blank one serves, whatever the version's own row said
        EXPECT_EQ(cte.DacteSettings().LogotipoEmitente, QStringLiteral("C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\LogoBranco.jpg"));
        EXPECT_NE(ajusteDaVersao(QLatin1String(c.versao)), nullptr);
    }
    // the 1.04 logo, when the installation has it, serves every version
    QDir(os::installFolder()).mkpath(QStringLiteral("Templates/1.04/DACTE"));
    // An empty file is enough, because opening it for writing creates it and nothing is written.
    // The choice of logo rests on the file being there, not on its contents.
    QFile logo(QDir(os::installFolder()).filePath(QStringLiteral("Templates/1.04/DACTE/Logo.jpg")));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.close();
    fiscal::TfdCTe cte;
    fiscal::TfdCTeDataSet ds;
    // The version is vm103 although the logo lies in the 1.04 folder, which proves that the logo
    // doesn't follow the version being set up.
    preparaComponenteCTe(cte, ds, {QString(), QString(), QStringLiteral("SP"), QStringLiteral("Homologação"),
                                   QStringLiteral("vm103"), QString()});
    EXPECT_EQ(cte.DacteSettings().LogotipoEmitente, QStringLiteral("C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\Logo.jpg"));
    EXPECT_EQ(cte.Ambiente(), fiscal::TAmbienteKind::akHomologacao);
}

TEST(LoteRegras, anUnknownVersionOrEnvironmentLeavesTheComponentsDefaults)
{
    test::TemporaryHome home;
    // An untouched component supplies the expected values, so the test keeps holding if the
    // component's defaults change.
    fiscal::TfdCTe padrao;
    fiscal::TfdCTe cte;
    fiscal::TfdCTeDataSet ds;
    // Read before the call, which receives ds and could change it.
    const QString versaoPadrao = ds.Versao();
    // "Teste" is neither of the two known environments and the version is empty. The component
    // still ends at vm103, while the dataset keeps the version it was created with.
    preparaComponenteCTe(cte, ds, {QString(), QString(), QStringLiteral("SP"), QStringLiteral("Teste"), QString(), QString()});
    EXPECT_EQ(cte.Ambiente(), padrao.Ambiente());
    EXPECT_EQ(cte.VersaoManual(), fiscal::TVersaoManualCTe::vm103);   // step 3's own
    EXPECT_EQ(ds.Versao(), versaoPadrao);
    // An unknown version gives a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(ajusteDaVersao(QStringLiteral("vm300")), nullptr);

    // a session without the branch's state keeps the component's own
    fiscal::TfdCTe semUf;
    fiscal::TfdCTeDataSet ds2;
    EXPECT_NO_THROW(preparaComponenteCTe(semUf, ds2, {QString(), QString(), QString(), QString(), QStringLiteral("vm200"), QString()}));
    EXPECT_EQ(semUf.UF(), padrao.UF());
}

TEST(LoteRegras, theCertificateWarningComesAtThirtyDaysOrLessNegativeIncluded)
{
    const QDate servidor(2026, 12, 17);
    struct Caso {
        int dias;
        const char *texto;   // null: no warning
    };
    // The limit is inclusive: 30 days warns and 31 does not. The count is padded to two digits
    // with the sign in front, so 0 reads "00" and -5 reads "-05". Counting 29 days from 17/12/2026
    // takes 14 to reach 31/12 and 15 more to reach 15/01/2027.
    const Caso casos[] = {
        {29, "Seu Certificado Digital vence em 15/01/2027, daqui a 29 dias!"},
        {30, "Seu Certificado Digital vence em 16/01/2027, daqui a 30 dias!"},
        {31, nullptr},
        {0, "Seu Certificado Digital vence em 17/12/2026, daqui a 00 dias!"},
        {-5, "Seu Certificado Digital vence em 12/12/2026, daqui a -05 dias!"},
    };
    for (const Caso &c : casos) {
        // The expiry is set at midnight and the server gives a date without a time, so the
        // difference is a whole number of days.
        const auto aviso = avisoDoCertificado(QDateTime(servidor.addDays(c.dias), QTime(0, 0)), servidor);
        if (c.texto) {
            // A fatal check, because the next line dereferences the optional and that is undefined
            // when it is empty.
            ASSERT_TRUE(aviso.has_value()) << c.dias;
            EXPECT_EQ(*aviso, QString::fromUtf8(c.texto)) << c.dias;
        } else {
            EXPECT_FALSE(aviso.has_value()) << c.dias;
        }
    }
    EXPECT_FALSE(avisoDoCertificado(QDateTime(), servidor).has_value());   // unreadable certificate
}

TEST(LoteRegras, theSearchCallsTheServerOnlyInAKnownEnvironmentWithItsKindAndMessage)
{
    const QDate a(2026, 12, 1), b(2026, 12, 17);
    struct Caso {
        TipoDePesquisa tipo;
        const char *ambiente;
        bool chama;
        const char *kind, *lote, *mensagem;
    };
    // The environment is trimmed but its accents count: " Homologação " calls the server and
    // "Producao" does not. The last two rows have no message because no search is made for them.
    const Caso casos[] = {
        {TipoDePesquisa::PorLote, "Produção", true, "PorLote", "000000077", "Nenhum Lote localizado com este número..."},
        {TipoDePesquisa::AguardandoEnvio, " Homologação ", true, "AguardandoEnvio", "",
         "Não há Registros com Status Aguardando Envio (Sefaz) neste período..."},
        {TipoDePesquisa::Rejeitados, "Homologação", true, "Rejeitados", "", "Não há Registros Reitados neste período..."},
        {TipoDePesquisa::AguardandoEnvio, "", false, "AguardandoEnvio", "", nullptr},
        {TipoDePesquisa::Rejeitados, "Producao", false, "Rejeitados", "", nullptr},
    };
    for (const Caso &c : casos) {
        // The same padded batch number is passed in every case, yet it comes back only for
        // PorLote. The other kinds must return an empty batch even when the screen still holds a
        // number.
        const PesquisaDoCTe p = pesquisaDoCTe(c.tipo, QString::fromUtf8(c.ambiente), a, b, QStringLiteral(" 01 "), QStringLiteral(" 000000077 "));
        EXPECT_EQ(p.chamaServidor, c.chama) << c.ambiente;
        EXPECT_EQ(p.tipo, QLatin1String(c.kind));
        EXPECT_EQ(p.lote, QLatin1String(c.lote));
        EXPECT_EQ(p.filial, QStringLiteral("01"));
        EXPECT_EQ(p.serie, QStringLiteral("UNI"));
        EXPECT_EQ(p.inicio, a);
        EXPECT_EQ(p.fim, b);
        if (c.mensagem)
            EXPECT_EQ(p.mensagemVazia, QString::fromUtf8(c.mensagem));
    }
}

TEST(LoteRegras, aClickMarksReSendableRowsAndRefusesForbiddenOnesOnAnyCell)
{
    auto ds = ctes({{"000", "SIM"}, {"100", "NAO"}, {"539", "NAO"}, {"225", "SIM"}});
    struct Caso {
        int linha;
        const char *coluna;
        int antes, depois;
        bool mensagem;
        const char *marca;
    };
    // The cases run in order on one dataset, and marks carry over from one to the next. Row 1 is
    // marked by the first case, unmarked by the second and left alone by the third, so reordering
    // them changes the expected marks.
    const Caso casos[] = {
        {1, "Marcada", 0, 1, false, "SIM"},        // re-sendable: marked
        {1, "MARCADA", 1, 0, false, "NAO"},        // the column's name in any case; again: unmarked
        {1, "Controle", 0, 0, false, "NAO"},       // another cell of a re-sendable row: nothing
        {2, "Marcada", 0, 0, true, "NAO"},         // authorised: message, count unchanged
        {2, "RazaoSocialRemetente", 3, 3, true, "NAO"},   // any cell of a forbidden row
        {3, "Marcada", 7, 7, true, "NAO"},
        {4, "Marcada", 5, 6, false, "SIM"},
    };
    for (const Caso &c : casos) {
        ds->setRecNo(c.linha);
        // The count of marked rows is the caller's: it goes in as antes and comes back adjusted by
        // one or unchanged. Row 4 turns 5 into 6 although far fewer rows are marked here, so the
        // rows are not recounted.
        const CliqueNaLinha r = clicaNaLinha(*ds, QLatin1String(c.coluna), c.antes);
        EXPECT_EQ(r.marcadas, c.depois) << c.linha << c.coluna;
        EXPECT_EQ(!r.mensagem.isEmpty(), c.mensagem) << c.linha << c.coluna;
        EXPECT_EQ(ds->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QLatin1String(c.marca)) << c.linha << c.coluna;
    }
    ds->setRecNo(2);
    // The message joins a fixed sentence, a carriage return and the row's own DescricaoDoErro,
    // which the helper filled with "texto de 100".
    EXPECT_EQ(clicaNaLinha(*ds, QStringLiteral("Marcada"), 0).mensagem,
              QString::fromUtf8("O status atual deste documento não permite mais Envio para o SEFAZ!\rStatus do documento -> texto de 100"));
}

TEST(LoteRegras, selectAllMarksTheFirstFiftyReSendableRowsAndKeepsTheCurrentRow)
{
    QList<std::pair<QString, QString>> linhas;
    // Every ninth row starting at row 5 is authorised: 5, 14, 23 and so on up to 86, ten in all.
    // Row 56 has six of them before it, so it is the fiftieth re-sendable row.
    for (int i = 0; i < 90; ++i)
        linhas << (i % 9 == 4 ? std::pair{QStringLiteral("100"), QStringLiteral("NAO")} : std::pair{QStringLiteral("000"), QStringLiteral("SIM")});
    auto ds = ctes(linhas);   // 80 re-sendable rows among ten authorised ones
    // The cursor starts beyond row 56, so the marking has to begin at the first row and not at the
    // current one, and then come back.
    ds->setRecNo(70);
    EXPECT_EQ(selecionaTudo(*ds), 50);
    EXPECT_EQ(ds->recNo(), 70);
    const QStringList marcadas = marcadasEm(*ds);
    ASSERT_EQ(marcadas.size(), 50);
    // the first fifty re-sendable rows in grid order: the 56th row is the last
    EXPECT_EQ(marcadas.first(), QStringLiteral("000000000001"));
    EXPECT_EQ(marcadas.last(), QStringLiteral("000000000056"));
    EXPECT_FALSE(marcadas.contains(QStringLiteral("000000000005")));

    // The cursor is placed again because marcadasEm left it at the end.
    ds->setRecNo(12);
    tiraSelecao(*ds);
    EXPECT_EQ(ds->recNo(), 12);
    EXPECT_TRUE(marcadasEm(*ds).isEmpty());
}

TEST(LoteRegras, theBatchListKeepsTheStoredNumberWhileTheGridBlanksItForAwaitingRows)
{
    auto grade = ctes({{"000", "SIM"}, {"539", "NAO"}});
    // Row 1 is marked by hand so that the later check for "NAO" shows the call clearing the mark.
    // Row 2 stays unmarked and is copied to the list all the same.
    grade->edit();
    grade->fieldByName(QStringLiteral("Marcada"))->setAsString(QStringLiteral("SIM"));
    grade->post();
    data::ClientDataSet lista;
    // Some target names differ from the grid's: RazaoRemetente is filled from
    // RazaoSocialRemetente. VersaoManualCTe has no column in the grid and takes the trimmed
    // argument.
    for (const char *n : {"FilialLancamento", "Controle", "Conhecimento", "DACTE", "VersaoManualCTe", "NumeroDoLote", "RazaoRemetente",
                          "RazaoDestinatario", "ReEnvia", "CodigoDoErroCte"}) {
        data::FieldDef f;
        f.name = QLatin1String(n);
        f.size = 60;
        lista.fieldDefs().append(f);
    }
    lista.createDataSet();
    preencheListaDoLote(*grade, lista, QStringLiteral(" vm200 "));
    ASSERT_EQ(lista.recordCount(), 2);
    lista.first();
    // The list must hold 00000501 although the grid's own cell is blank after the call, so the
    // copy has to be taken before the blanking.
    EXPECT_EQ(lista.fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed(), QStringLiteral("00000501"));
    EXPECT_EQ(lista.fieldByName(QStringLiteral("VersaoManualCTe"))->asString(), QStringLiteral("vm200"));
    EXPECT_EQ(lista.fieldByName(QStringLiteral("RazaoRemetente"))->asString(), QStringLiteral("REM 1"));
    EXPECT_EQ(lista.fieldByName(QStringLiteral("RazaoDestinatario"))->asString(), QStringLiteral("DES 1"));
    EXPECT_EQ(lista.fieldByName(QStringLiteral("ReEnvia"))->asString(), QStringLiteral("SIM"));
    EXPECT_TRUE(lista.fieldByName(QStringLiteral("CodigoDoErroCte"))->isNull());   // not a column the list copies
    EXPECT_EQ(grade->recNo(), 1);
    EXPECT_TRUE(grade->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed().isEmpty());
    EXPECT_EQ(grade->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("NAO"));
    grade->next();
    EXPECT_EQ(grade->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed(), QStringLiteral("00000502"));
}

TEST(LoteRegras, theMaintenanceActionsTakeOnlyTheRowsTheirStatusAllows)
{
    auto ds = ctes({{"100", "NAO"}, {"101", "NAO"}, {"539", "NAO"}, {"225", "SIM"}, {"000", "SIM"}, {"105", "NAO"}});
    ds->setRecNo(2);
    EXPECT_EQ(linhasParaRetorno(*ds, ModoDeRetorno::Todos),
              (QStringList{QStringLiteral("000000000003"), QStringLiteral("000000000004"), QStringLiteral("000000000006")}));
    EXPECT_EQ(ds->recNo(), 2);
    // Registro is a narrower choice of statuses, not the current row: the cursor is on row 2 and
    // the answer is rows 3 and 6.
    EXPECT_EQ(linhasParaRetorno(*ds, ModoDeRetorno::Registro),
              (QStringList{QStringLiteral("000000000003"), QStringLiteral("000000000006")}));
    EXPECT_EQ(linhasParaExclusao(*ds), (QStringList{QStringLiteral("000000000003"), QStringLiteral("000000000004"),
                                                    QStringLiteral("000000000005"), QStringLiteral("000000000006")}));
    auto nada = ctes({{"100", "NAO"}, {"101", "NAO"}});
    EXPECT_TRUE(linhasParaRetorno(*nada, ModoDeRetorno::Todos).isEmpty());
    EXPECT_TRUE(linhasParaExclusao(*nada).isEmpty());

    // marcaLinhaRetornada works on the current row, so the cursor is set first. Row 3 goes from
    // 539 and "NAO" to the state of a bill awaiting sending, with its earlier key, receipt, batch
    // and protocol emptied.
    ds->setRecNo(3);
    marcaLinhaRetornada(*ds);
    EXPECT_EQ(ds->fieldByName(QStringLiteral("CodigoDoErroCte"))->asString(), QStringLiteral("000"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("DescricaoDoErro"))->asString(), QStringLiteral("Aguardando Envio para o SEFAZ"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("ReEnvia"))->asString(), QStringLiteral("SIM"));
    for (const char *n : {"DACTE", "NumeroDoRecibo", "NumeroDoLote", "NumeroDoProtocolo"})
        EXPECT_TRUE(ds->fieldByName(QLatin1String(n))->asString().isEmpty()) << n;
}

} // namespace

// The batch screen's templates and logos are found where every other mapper puts the system's
// paths: a bare name or a "C:\Carrovelox\" one in the installation, never the working folder.
TEST(LoteRegras, theSystemsPathsLandInTheInstallationFolder)
{
    QTemporaryDir home;
    // The environment belongs to the whole process, so the value read here is written back after
    // the loop. The checks in between are non-fatal, so a failing case doesn't skip that step.
    const QByteArray antes = qgetenv("CARROVELOX_HOME");
    const QString root = QDir(home.filePath(QStringLiteral("Carrovelox 3.0"))).absolutePath();
    qputenv("CARROVELOX_HOME", root.toLocal8Bit());
    // The versioned installation prefix is replaced by the root, while the unversioned one loses
    // only its drive and stays as a subfolder. A bare name goes under the root, a path climbing
    // with ".." gives an empty result, and an absolute path of the host system comes back
    // unchanged.
    struct Caso {
        QString caminho, esperado;
    } casos[] = {
        {QStringLiteral("C:\\Carrovelox 3.0\\Templates\\elementospermitidos.bin"), root + QStringLiteral("/Templates/elementospermitidos.bin")},
        {QStringLiteral("logo.jpg"), root + QStringLiteral("/logo.jpg")},
        {QStringLiteral("C:\\Carrovelox\\logo.jpg"), root + QStringLiteral("/Carrovelox/logo.jpg")},
        {QStringLiteral("..\\..\\etc\\passwd"), QString()},
        {home.filePath(QStringLiteral("logo.jpg")), home.filePath(QStringLiteral("logo.jpg"))},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(caminhoNaInstalacao(c.caminho), c.esperado) << c.caminho.toStdString();
    qputenv("CARROVELOX_HOME", antes);
}
