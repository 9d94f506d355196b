/*
 * Gives each test a temporary home, a fake tax authority, a database with its server at a fixed
 * time, and a session held in global configuration. SetUp seeds trip 00000005 with manifest
 * 00000009 at status 000, ready to be sent. A test then calls abre, acts on tela and compares what
 * each side kept: valor reads the table, chaveDoLoteRecebido the request received, mensagens the
 * messages shown. Page previews go to a counter. TearDown must undo the session and the preview
 * hook, since both are global and would otherwise reach the next test.
 */
#pragma once
// The MDF-e sending fixture: a seeded trip with two CT-e, the fake tax authority and the session
// of branch 01; the sending and closing screens' tests share it.
#include "manifests/mdfe/EnvioDeMDFe.h"

#include "cte/tests/SefazNoServidor.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "manifests/mdfe/EnvioDeMDFeRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/xml/XmlDocument.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/FechaJanelas.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>


using namespace cv;
using manifests::mdfe::TForm_EnvioDeMDFe;
using test::FakeSefaz;

namespace {


// Access keys of 44 digits: state 35, year and month 2612, the CNPJ that SetUp gives the branch,
// model 57, series 001, a nine-digit number, then the emission type, an eight-digit code and the
// check digit. The two keys differ in number, code and check digit.
const QString kChaveCTe1 = QStringLiteral("35261211222333000181570010000000011000000011");
const QString kChaveCTe2 = QStringLiteral("35261211222333000181570010000000021000000024");

class EnvioDeMDFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        const QDir h(home.path());
        h.mkpath(QStringLiteral("Certificados"));
        QFile::copy(test::testPki().caPem, h.filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
        // Only SP is listed, the state that the session below uses.
        sefaz.writeMdfeServerList(h.filePath(QStringLiteral("mdfeServidoresHom.ini")), {QStringLiteral("SP")});
        // A reference to the global session, so these assignments take effect at once and last
        // until TearDown replaces the whole object with a default one.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.Uf = QStringLiteral("SP");
        c.CnpjFilial = QStringLiteral("11.222.333/0001-81");
        c.Inscricao = QStringLiteral("110.042.490.114");
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        c.TipoDeEndereco = QStringLiteral("RUA");
        c.Endereco = QStringLiteral("DAS OFICINAS");
        c.Numero = QStringLiteral("100");
        c.Bairro = QStringLiteral("CENTRO");
        c.Cidade = QStringLiteral("SAO PAULO");
        c.Cep = QStringLiteral("01001-000");
        c.Fone = QStringLiteral("(11)3333-4444");
        c.Ambiente = QString::fromUtf8("Homologação");
        c.CertificadoDigital = test::testPki().validP12;
        c.SenhaCertificado = test::testPki().password;

        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // Fixed before any screen opens, because tests compare dates such as 2026-12-17 literally.
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
        b = f->connection();
        // the server confirms with SEFAZ itself the closings and cancellations the screens report
        cte::teste::servidorNaSefaz(home.path(), sefaz, *b);
        // Bills already in the database have to go, as vinculaCTe links every one it finds. The
        // loop then runs from the link table to the manifest to the trip, dependants first.
        exec("DELETE FROM CONHECIMENTO");
        for (const char *t : {"ViagemManifestoConhecimento", "ViagemManifesto", "Viagem"})   // the demo's trip
            b->exec(QLatin1String("DELETE FROM ") + QLatin1String(t));
        // Driver and owner are inserted before the vehicle that names them.
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, Uf, IE) VALUES ('101.202.303-01', 'JOAO MOTORISTA', 'SP', ''), "
             "('44.555.666/0001-72', 'PROPRIETARIA LTDA', 'SP', '222.333.444.555')");
        exec("INSERT INTO Veiculo (Placa, Motorista, Proprietario, VeiculoAtivo, Uf, CapacidadeEmKg) VALUES ('MDF-1001', "
             "'101.202.303-01', '44.555.666/0001-72', 'SIM', 'SP', 12000)");
        // A test that wants no trip clears the flag before this SetUp runs. The same flag guards
        // vinculaCTe further down, which has to wait until the bills exist.
        if (semeiaAViagem) {
            exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Motorista, Proprietario, Emissao, Situacao, Lacre) VALUES "
                 "('01', '00000005', 'MDF-1001', '101.202.303-01', '44.555.666/0001-72', :E, 'AGUARDANDO LIBERACAO', 'L-77')",
                 {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime}});
            exec("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, CidadeDestino, UfDestino, "
                 "CodigoDoErroMDFe, Situacao) VALUES ('01', '00000005', 'MDFe', '00000009', '02', 'CAMPINAS', 'SP', '000', 'EMITIDO')");
        }
        int n = 0;
        for (const QString &chave : {kChaveCTe1, kChaveCTe2}) {
            // Pads the counter to 12 digits, giving 000000000001 and 000000000002; each value
            // serves as both Controle and Conhecimento.
            const QString controle = QStringLiteral("%1").arg(++n, 12, 10, QLatin1Char('0'));
            exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                 "Conhecimento, Peso, ValorDaNota, FreteTotal, Volumes, DACTE) VALUES ('01', :C, '01', '01', '02', 'UNI', :C, 500.25, "
                 "1000, 150, 3, :D)",
                 {data::Param{QStringLiteral("C"), controle}, data::Param{QStringLiteral("D"), chave}});
        }
        if (semeiaAViagem)
            vinculaCTe();
        // The lambda holds this, so it must not outlive the fixture; the previous hook is kept for
        // TearDown to restore. Pages add up over all the previews of a test.
        anterior = print::setPagePreviewHook([this](const print::PageDocument &d) {
            paginasDoDamdfe += int(d.pages.size());
            // for a look at the DAMDFE outside the test
            if (const QString pasta = qEnvironmentVariable("CV_SHOTS"); !pasta.isEmpty())
                print::exportPdf(d, QDir(pasta).filePath(QStringLiteral("damdfe.pdf")));
        });
    }
    // The screen goes before f because it was built on f's brokers, and the handle b is released
    // before the server it came from. tela is null when no screen was opened.
    void TearDown() override
    {
        delete tela;
        test::fechaJanelas([](QWidget *) { return true; });
        print::setPagePreviewHook(anterior);
        b = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    void exec(const char *sql, const data::Params &p = {}) { b->exec(QString::fromUtf8(sql), p); }
    // Links every row of CONHECIMENTO to the manifest, so it runs once and after the bills are in;
    // a second call would insert the same rows again.
    void vinculaCTe()
    {
        exec("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) "
             "SELECT '01', '00000005', 'MDFe', '00000009', FilialLancamento, Controle FROM CONHECIMENTO");
    }
    // The column name is placed in the SQL text because a parameter cannot stand for one, so
    // callers pass literal names. NULL comes back as empty text, and padding is trimmed.
    QString valor(const char *coluna)
    {
        return b->scalar(QStringLiteral("SELECT %1 FROM ViagemManifesto WHERE Manifesto='00000009'").arg(QLatin1String(coluna)))
            .toString()
            .trimmed();
    }

    // The screen opened as the menu opens it, the manifest found by its number.
    void abre()
    {
        tela = new TForm_EnvioDeMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
        // padrao copies the screen's own callback before the assignment replaces it. The wrapper
        // stores the XML and then calls that copy; reading the member inside the lambda would make
        // the wrapper call itself without end.
        tela->visualizaDamdfe = [this, padrao = tela->visualizaDamdfe](const QString &xml) {
            xmlVisto = xml;
            padrao(xml);
        };
        pesquisa();
    }
    // Searches by number, where the typed 9 has to find the stored 00000009. A test calls it again
    // to reload the row after changing the table.
    void pesquisa()
    {
        tela->ComboBox_TipoDePesquisa->setCurrentIndex(0);
        tela->Edit_CTe->setText(QStringLiteral("9"));
        tela->Pesquisar();
        ASSERT_FALSE(tela->ClientDataSet_Viagem->isEmpty());
    }
    QString chaveDoLoteRecebido()
    {
        for (const FakeSefaz::Request &r : sefaz.requests())
            if (r.path == FakeSefaz::pathOf(FakeSefaz::Service::MdfeRecepcao)) {
                // The Id is the text MDFe followed by the key, so mid(4) leaves the 44 digits. The
                // first reception request answers; with none the result is empty.
                const xml::Document d = xml::Document::parse(r.document);
                return d.evaluateString(QStringLiteral("string(//*[local-name()='infMDFe']/@Id)")).mid(4);
            }
        return {};
    }

    // False: the bills and the vehicle only, the trip left for a test that makes it on screen.
    bool semeiaAViagem = true;
    // Members are destroyed in reverse order, so the home folder outlives the fake authority, the
    // database and the server.
    test::TemporaryHome home;
    FakeSefaz sefaz;
    test::BancoDoTeste banco{"cvenviomdfe_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle b;
    ui::RecordingMessageSink mensagens;
    TForm_EnvioDeMDFe *tela = nullptr;
    print::PagePreviewHook anterior;
    int paginasDoDamdfe = 0;
    // The XML last handed to the DAMDFE callback, by the sending screen or by the closing one.
    QString xmlVisto;
};

} // namespace
