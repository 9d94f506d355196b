// The subcontracting instruments "0010", "0011", "0012" and "0003" printed through the contract
// dispatcher against the in-process server: the closed job is caught by the output hook and read
// back as its page grid, its writes and its printer bytes.
#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "contracts/printouts/InstrumentosDeSubcontratacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/IniFile.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts::printouts;

namespace {

data::Param parDoInstrumento(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
data::Param realDoInstrumento(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v, data::FieldType::Float}; }

// A grid line's part from column `de`: each text at its column, blanks between.
QString colunasNaGrade(int de, std::initializer_list<std::pair<int, const char *>> partes)
{
    QString s;
    for (const auto &[coluna, texto] : partes)
        s = s.leftJustified(coluna - de, u' ') + QString::fromUtf8(texto);
    return s;
}

void textoDaInstalacaoNoTeste(const QString &pasta, const char *secao, const char *chave, const char *valor)
{
    os::IniFile ini(QDir(pasta).filePath(QStringLiteral("ContratoDeFrete.ini")));
    ini.writeString(QLatin1String(secao), QLatin1String(chave), QString::fromUtf8(valor));
    ASSERT_TRUE(ini.save());
}

class InstrumentoDeSubcontratacao : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef CV_TEST_POSTGRES
        CV_REQUIRE_POSTGRES();
#endif
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        c = f->connection();
        f->setClock(QDateTime(QDate(2026, 7, 3), QTime(10, 30)));
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        shell::TConfig &k = shell::Config();
        anterior = k;
        k.Filial = QStringLiteral("01");
        k.Login = QStringLiteral("MASTER");
        k.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        k.RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
        k.TipoDeEndereco = QStringLiteral("RUA ");
        k.Endereco = QStringLiteral("DAS FLORES ");
        k.Numero = QStringLiteral("100");
        k.Bairro = QStringLiteral("CENTRO");
        k.Cidade = QStringLiteral("SAO PAULO ");
        k.Uf = QStringLiteral("SP");
        k.Cep = QStringLiteral("01000-000");
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            documentos.append(d);
            return true;
        });
        registraImpressaoDeContrato();

        exec("INSERT INTO EMPRESA (Empresa, RazaoSocial, Cnpj) SELECT '01', 'TRANSPORTES DEMO LTDA', '11.222.333/0001-44' "
             "WHERE NOT EXISTS (SELECT 1 FROM EMPRESA WHERE Empresa='01')");
        exec("UPDATE EMPRESA SET Cnpj='11.222.333/0001-44', RazaoSocial='EMITENTE DO CONTRATO LTDA' WHERE Empresa='01'");
        exec("UPDATE FILIAL SET Sigla='MTZ', TipoDeEndereco='AV', Endereco='PAULISTA', Numero='900', Bairro='BELA VISTA', "
             "Cidade='SAO PAULO', Uf='SP', Cep='01310-100', Fone='11 3333-4444' WHERE Filial='01'");
        exec("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cidade, Uf) VALUES ('07', '01', 'CPS', 'CAMPINAS', 'SP'), "
             "('08', '01', 'RIB', 'RIBEIRAO PRETO', 'SP')");
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Telefone, "
             "Cnh, Rg) VALUES ('101.202.303-01', 'JOSÉ CONCEIÇÃO', 'RUA', 'DO MOTORISTA', '12', 'VILA NOVA', 'CAMPINAS', 'SP', "
             "'13000-000', '19 9999-0000', 'CNH-123', 'RG-77'), ('404.505.606-02', 'PEDRO DONO', 'AV', 'DO DONO', '5', 'JARDIM', "
             "'SANTOS', 'SP', '11000-000', '13 3222-1111', NULL, NULL)");
        exec("INSERT INTO VeiculoMarca (Marca, Descricao) VALUES ('VLV', 'VOLVO')");
        exec("INSERT INTO VeiculoTipo (Tipo, Descricao) VALUES ('CAV', 'CAVALO'), ('CAR', 'CARRETA')");
        exec("INSERT INTO Veiculo (Placa, Marca, Tipo, Cor, Ano, Cidade, Uf, CapacidadeCubica, Chassi, Certificado, Registro) VALUES "
             "('VGM-1001', 'VLV', 'CAV', 'BRANCA', '2020', 'CAMPINAS', 'SP', 90, '9BWZZZ377VT004251X', 'CERT-1', 'REG-1'), "
             "('CAR-2002', 'VLV', 'CAR', 'CINZA', '2019', 'SANTOS', 'SP', 0, NULL, NULL, NULL)");
        exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Motorista, Proprietario, FilialContrato, ControleContrato) VALUES "
             "('01', '00000001', 'VGM-1001', '101.202.303-01', '404.505.606-02', '01', '000000000007'), "
             "('01', '00000002', 'VGM-1001', '101.202.303-01', '404.505.606-02', '01', '000000000008')");
        // three "VIA" manifests of trip 1 with bills, one of another series that no layout lists;
        // trip 2 has only the other series
        struct M {
            const char *viagem, *serie, *manifesto, *destino;
        };
        for (const M &x : {M{"00000001", "VIA", "00000011", "07"}, M{"00000001", "VIA", "00000012", "08"},
                           M{"00000001", "VIA", "00000013", "08"}, M{"00000001", "ROM", "00000014", "08"},
                           M{"00000002", "ROM", "00000021", "07"}})
            c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                                   "('01', :V, :S, :M, :D)"),
                    {parDoInstrumento("V", QLatin1String(x.viagem)), parDoInstrumento("S", QLatin1String(x.serie)), parDoInstrumento("M", QLatin1String(x.manifesto)),
                     parDoInstrumento("D", QLatin1String(x.destino))});
        conhecimento("000000000001", "00000011", 1200, 300);
        conhecimento("000000000002", "00000011", 800, 0);
        conhecimento("000000000003", "00000012", 500, 1500);
        conhecimento("000000000004", "00000013", 0, 0);

        contrato("01", "000000000007", "000000000070", "00000001");
        lancamento("000000000007", "001", "001", {}, 4000);
        lancamento("000000000007", "002", "002", 1500.5, {});
        lancamento("000000000007", "003", "006", {}, {});   // both amounts null
        lancamento("000000000007", "004", "999", 10, {});   // a code without description
        for (const char *o : {"001", "002", "003"})
            c->exec(QStringLiteral("INSERT INTO ContratoDeFreteObservacao (Filial, Controle, Linha, Observacao) VALUES ('01', "
                                   "'000000000007', :L, :O)"),
                    {parDoInstrumento("L", QLatin1String(o)), parDoInstrumento("O", QStringLiteral("OBSERVACAO %1").arg(QLatin1String(o)))});
        // no entries, no observations, a trip without "VIA" manifests, no trailer
        contrato("01", "000000000008", "000000000080", "00000002");
        exec("UPDATE ContratoDeFrete SET SegundaPlaca=NULL WHERE Controle='000000000008'");
    }
    void TearDown() override
    {
        if (!f)
            return;
        print::setTextOutputHook(saida);
        LiberaForm_Cfv();
        shell::Config() = anterior;
        c = {};
        f.reset();
    }
    void exec(const char *sql) { c->exec(QString::fromUtf8(sql)); }
    void conhecimento(const char *controle, const char *manifesto, double peso, double cubado)
    {
        c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                               "SerieDoConhecimento, Conhecimento, Peso, PesoCubado) VALUES ('01', :C, '01', '01', '07', 'UNI', :C, "
                               ":P, :Q)"),
                {parDoInstrumento("C", QLatin1String(controle)), realDoInstrumento("P", peso), realDoInstrumento("Q", cubado)});
        c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                               "Controle) VALUES ('01', '00000001', 'VIA', :M, '01', :C)"),
                {parDoInstrumento("M", QLatin1String(manifesto)), parDoInstrumento("C", QLatin1String(controle))});
    }
    void contrato(const char *filial, const char *controle, const char *numero, const char *viagem)
    {
        c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialDestino, Emissao, Placa, SegundaPlaca, "
                               "Motorista, Proprietario, Situacao, FilialViagem, NumeroDaViagem) VALUES (:F, :C, :N, '08', :E, "
                               "'VGM-1001', 'CAR-2002', '101.202.303-01', '404.505.606-02', 'AGUARDANDO IMPRESSAO', :F, :V)"),
                {parDoInstrumento("F", QLatin1String(filial)), parDoInstrumento("C", QLatin1String(controle)), parDoInstrumento("N", QLatin1String(numero)),
                 parDoInstrumento("E", QDateTime(QDate(2026, 6, 15), QTime())), parDoInstrumento("V", QLatin1String(viagem))});
    }
    void lancamento(const char *controle, const char *seq, const char *codigo, const QVariant &debito, const QVariant &credito)
    {
        c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, "
                               "Credito) VALUES ('01', :C, :S, :K, :D, :R)"),
                {parDoInstrumento("C", QLatin1String(controle)), parDoInstrumento("S", QLatin1String(seq)), parDoInstrumento("K", QLatin1String(codigo)), realDoInstrumento("D", debito),
                 realDoInstrumento("R", credito)});
    }

    // Prints one contract and answers its only job.
    const print::TextDocument &imprime(const char *codigo, const char *controle = "000000000007", bool comAcento = true)
    {
        documentos.clear();
        EXPECT_TRUE(ImprimeContratoDeFrete("01", QLatin1String(controle), QLatin1String(codigo), comAcento, false));
        EXPECT_EQ(documentos.size(), 1);
        if (documentos.isEmpty())
            throw std::runtime_error("nothing printed");
        return documentos.last();
    }
    static QStringList grade(const print::TextDocument &d)
    {
        QStringList l;
        for (qsizetype i = 0; i < d.pages.size(); ++i)
            l << (i ? QStringList{QStringLiteral("\f")} : QStringList()) << print::textGrid(d.pages[i], d.settings);
        return l;
    }
    // The texts written at a cell, in write order.
    static QStringList escritas(const print::TextDocument &d, int linha, int coluna)
    {
        QStringList l;
        for (const print::TextCell &x : d.pages[0].cells)
            if (x.line == linha && x.column == coluna)
                l << x.text;
        return l;
    }
    static QString linha(const print::TextDocument &d, int n) { return grade(d).value(n - 1); }
    // Columns from..to (counted from 1) of a grid line.
    static QString trecho(const print::TextDocument &d, int n, int de, int ate) { return linha(d, n).mid(de - 1, ate - de + 1); }

    test::BancoDoTeste banco{"cvinstr_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
    print::TextOutputHook saida;
    shell::TConfig anterior;
    QList<print::TextDocument> documentos;
};

TEST_F(InstrumentoDeSubcontratacao, PaginaDoContratoComManifestosPesosEFretePorQuilo)
{
    const print::TextDocument &d = imprime("0010");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0010.txt")));
    // entries: the null debit prints nothing, the null amounts count zero; an unknown code has no description
    EXPECT_EQ(trecho(d, 43, 6, 79), colunasNaGrade(6, {{6, "001"}, {12, "FRETE"}, {70, "  4.000,00"}}));
    EXPECT_EQ(trecho(d, 44, 6, 64), colunasNaGrade(6, {{6, "002"}, {12, "ADIANTAMENTO"}, {55, "  1.500,50"}}));
    EXPECT_EQ(trecho(d, 45, 6, 79).trimmed(), colunasNaGrade(6, {{6, "006"}, {12, "INSS"}}));
    EXPECT_EQ(trecho(d, 46, 6, 79), colunasNaGrade(6, {{6, "999"}, {55, "     10,00"}}));
    EXPECT_EQ(trecho(d, 47, 57, 79), QString(23, u'-'));
    EXPECT_EQ(trecho(d, 48, 55, 79), colunasNaGrade(55, {{55, "  1.510,50"}, {70, "  4.000,00"}}));
    EXPECT_EQ(trecho(d, 49, 43, 79), colunasNaGrade(43, {{43, "SALDO"}, {70, "  2.489,50"}}));
    // manifests: origin, destination, number, both weights padded to 7, then totals and the
    // freight per kilogram, 4000 / (2500 + 1800)
    EXPECT_EQ(trecho(d, 41, 93, 129), colunasNaGrade(93, {{93, "|MTZ"}, {98, "CPS"}, {102, "00000011"}, {112, "  2.000"}, {123, "    300"}}));
    EXPECT_EQ(trecho(d, 42, 93, 129), colunasNaGrade(93, {{93, "|MTZ"}, {98, "RIB"}, {102, "00000012"}, {112, "    500"}, {123, "  1.500"}}));
    EXPECT_EQ(trecho(d, 43, 93, 129), colunasNaGrade(93, {{93, "|MTZ"}, {98, "RIB"}, {102, "00000013"}}));
    EXPECT_EQ(trecho(d, 44, 93, 129), QStringLiteral("|                   -----------------"));
    EXPECT_EQ(trecho(d, 45, 93, 129), colunasNaGrade(93, {{93, "|R$   0,93 FRETE/KG"}, {112, "  2.500"}, {123, "  1.800"}}));
    EXPECT_EQ(escritas(d, 45, 93), QStringList{"|R$   0,93 FRETE/KG"});
    // headings: the bar of line 39 on column 93, the entry heading's ends at 63 and 78
    EXPECT_EQ(linha(d, 39).indexOf(u'|') + 1, 93);
    EXPECT_EQ(linha(d, 41).indexOf(QStringLiteral("DEBITO")) + 6, 63);
    EXPECT_EQ(linha(d, 41).indexOf(QStringLiteral("CREDITO")) + 7, 78);
    // the trip line lists the "VIA" manifests only, one per line
    EXPECT_EQ(trecho(d, 62, 83, 129), QStringLiteral("07-00000011"));
    EXPECT_EQ(trecho(d, 64, 83, 129), QStringLiteral("08-00000013"));
    EXPECT_TRUE(linha(d, 65).isEmpty());
    EXPECT_EQ(trecho(d, 1, 106, 129), QStringLiteral("Impresso em.: 03/07/2026"));
}

TEST_F(InstrumentoDeSubcontratacao, ContratoSemLancamentosNemManifestosDeViagem)
{
    const print::TextDocument &d = imprime("0010", "000000000008");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0010-vazio.txt")));
    EXPECT_EQ(trecho(d, 43, 57, 79), QString(23, u'-'));
    EXPECT_EQ(trecho(d, 44, 55, 79), colunasNaGrade(55, {{55, "      0,00"}, {70, "      0,00"}}));
    EXPECT_EQ(trecho(d, 45, 43, 79), colunasNaGrade(43, {{43, "SALDO"}, {70, "      0,00"}}));
    // the closing rule on 41, blank weight totals and no freight per kilogram on 42
    EXPECT_EQ(trecho(d, 41, 93, 129), QStringLiteral("|                   -----------------"));
    EXPECT_TRUE(trecho(d, 42, 80, 129).trimmed().isEmpty()) << linha(d, 42).toStdString();
    EXPECT_EQ(escritas(d, 42, 112), QStringList{QString(7, u' ')});
    EXPECT_EQ(escritas(d, 42, 123), QStringList{QString(7, u' ')});
    EXPECT_FALSE(grade(d).join(u'\n').contains(QStringLiteral("FRETE/KG")));
    // the trailer's fields print their captions with nothing after them
    EXPECT_EQ(trecho(d, 27, 88, 129), QStringLiteral("PLACA/CARRETA"));
}

TEST_F(InstrumentoDeSubcontratacao, LegendasReforcadasSaoEscritasDuasVezesNaMesmaCelula)
{
    const print::TextDocument &d = imprime("0010");
    struct Caso {
        int linha, coluna;
        QStringList esperadas;
    };
    const Caso casos[] = {
        {12, 6, {"CONTRATANTE   ", "CONTRATANTE   EMITENTE DO CONTRATO LTDA"}},
        {17, 6, {"CONTRATADO    ", "CONTRATADO    PEDRO DONO"}},
        {21, 6, {"MOTORISTA    ", QString::fromUtf8("MOTORISTA    JOSÉ CONCEIÇÃO")}},
        {26, 6, {"VEICULO CONTRATO CAMINHAO/CAVALO", "VEICULO CONTRATO CAMINHAO/CAVALO"}},
        {26, 50, {"VEICULO CONTRATADO CARRETA/CARROCERIA", "VEICULO CONTRATADO CARRETA/CARROCERIA"}},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(escritas(d, k.linha, k.coluna), k.esperadas) << k.linha << "," << k.coluna;
    // a value is written once
    EXPECT_EQ(escritas(d, 15, 20), QStringList{"CNPJ: 11.222.333/0001-44"});
}

TEST_F(InstrumentoDeSubcontratacao, PaginaDeCadaLayout)
{
    struct Caso {
        const char *codigo;
        int linhas;
        print::PrinterModel impressora;
        print::PageLook borda;
    };
    const Caso casos[] = {{"0010", 66, print::PrinterModel::Epson, print::PageLook::Ruled},
                          {"0011", 66, print::PrinterModel::Grafico, print::PageLook::Plain},
                          {"0012", 68, print::PrinterModel::HP, print::PageLook::Plain},
                          {"0003", 66, print::PrinterModel::Epson, print::PageLook::Ruled}};
    for (const Caso &k : casos) {
        const print::TextSettings s = imprime(k.codigo).settings;
        EXPECT_EQ(s.lines, k.linhas) << k.codigo;
        EXPECT_EQ(s.columns, 129) << k.codigo;
        EXPECT_EQ(s.pitch, print::Pitch::S17cpp) << k.codigo;
        EXPECT_EQ(s.lpi, print::LinesPerInch::Seis) << k.codigo;
        EXPECT_EQ(s.printer, k.impressora) << k.codigo;
        EXPECT_EQ(s.preview.look, k.borda) << k.codigo;
        EXPECT_TRUE(s.preview.enabled) << k.codigo;
        EXPECT_EQ(s.preview.zoom, -1) << k.codigo;
        EXPECT_EQ(s.title, "CFV NR: 000000000070") << k.codigo;
        EXPECT_TRUE(s.useSpooler && !s.testPort) << k.codigo;
    }
}

TEST_F(InstrumentoDeSubcontratacao, AcentosTransliteradosOuRetirados)
{
    const QByteArray sem = print::escpBytes(imprime("0010", "000000000007", false));
    const QByteArray com = print::escpBytes(imprime("0010", "000000000007", true));
    EXPECT_TRUE(sem.contains("MOTORISTA    JOSE CONCEICAO"));
    EXPECT_FALSE(com.contains("JOSE CONCEICAO"));
    // the plain letter, a backspace and its accent mark
    EXPECT_TRUE(com.contains("JOSE\b")) << com.toStdString();
    EXPECT_TRUE(com.contains("C\b,"));
    EXPECT_EQ(imprime("0003", "000000000007", false).settings.accents, print::Accents::WithoutAccents);
    EXPECT_EQ(imprime("0012", "000000000007", true).settings.accents, print::Accents::Transliterate);
}

TEST_F(InstrumentoDeSubcontratacao, ContratanteDo0011PorInstalacaoEFilial)
{
    test::TemporaryHome casa;
    textoDaInstalacaoNoTeste(casa.path(), "VRK TRANSPORTES", "02", "VRK TRANSPORTES RODOVIARIOS S.A.");
    struct Caso {
        const char *instalacao, *filial;
        QString linha1;
        QStringList contratante;
        const char *assinaturaDoMeio;
    };
    const QString demo = QStringLiteral("TRANSPORTES DEMO LTDA"), emitente = QStringLiteral("EMITENTE DO CONTRATO LTDA");
    const Caso casos[] = {
        {"VRK TRANSPORTES", "03", {}, {"CONTRATANTE   "}, "ASS. DEPTO AUTOMAÇÃO"},
        {"VRK TRANSPORTES     ", "02", "VRK TRANSPORTES RODOVIARIOS S.A.",
         {"CONTRATANTE   ", "CONTRATANTE   VRK TRANSPORTES RODOVIARIOS S.A."}, "ASS. DEPTO AUTOMAÇÃO"},
        {"VRK TRANSPORTES", "01", demo, {"CONTRATANTE   ", "CONTRATANTE   " + emitente}, "ASS. DEPTO AUTOMAÇÃO"},
        {"DEMONSTRACAO", "03", demo, {"CONTRATANTE   ", "CONTRATANTE   " + emitente}, "ASS. DO TCA OU PREPOSTO"},
    };
    for (const Caso &k : casos) {
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        shell::Config().Filial = QLatin1String(k.filial);
        const print::TextDocument &d = imprime("0011");
        EXPECT_EQ(linha(d, 1).left(100).trimmed(), k.linha1) << k.instalacao << k.filial;
        EXPECT_EQ(escritas(d, 12, 6), k.contratante) << k.instalacao << k.filial;
        EXPECT_EQ(trecho(d, 56, 69, 99).trimmed(), QString::fromUtf8(k.assinaturaDoMeio)) << k.instalacao << k.filial;
    }
}

TEST_F(InstrumentoDeSubcontratacao, LinhasProprias0011)
{
    // one list paying this contract (its control) and one whose key is the contract's printed number
    exec("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, FilialContrato, ControleContrato) VALUES "
         "('01', 'REL', '00000555', '01', '000000000007'), ('01', 'REL', '00000999', '01', '000000000070')");
    const print::TextDocument &d = imprime("0011");
    EXPECT_EQ(linha(d, 62), QStringLiteral("     Filial Origem/Viagem Numero: 01-REL-00000555"));
    EXPECT_EQ(trecho(d, 41, 6, 79), QStringLiteral("COD  DESCRICAO                                      DEBITO         CREDITO"));
    EXPECT_EQ(trecho(d, 42, 6, 80), QString(74, u'-'));
    EXPECT_EQ(linha(d, 39).trimmed(), QStringLiteral("RECEBI O VALOR CORRESPONDENTE A EFETIVA CONCLUSAO DOS SERVICOS DESCRITO CONFORME SEGUE:"));
    EXPECT_TRUE(linha(d, 40).isEmpty());
    EXPECT_FALSE(grade(d).join(u'\n').contains(QStringLiteral("FRETE/KG")));
    EXPECT_EQ(escritas(d, 21, 6), QStringList({"MOTORISTA     ", QString::fromUtf8("MOTORISTA     JOSÉ CONCEIÇÃO")}));
    EXPECT_EQ(trecho(d, 24, 6, 70), colunasNaGrade(6, {{6, "CNH           CNH-123"}, {54, "R.G.: RG-77"}}));
    EXPECT_EQ(escritas(d, 26, 20), QStringList{"VEICULO CONTRATO CAMINHAO/CAVALO"});
    EXPECT_EQ(escritas(d, 26, 88), QStringList{"VEICULO CONTRATADO CARRETA/CARROCERIA"});
    EXPECT_EQ(trecho(d, 27, 88, 129), QStringLiteral("PLACA/CARRETA CAR-2002"));
}

TEST_F(InstrumentoDeSubcontratacao, SoAPrimeiraObservacaoECondicoesDo0012)
{
    const print::TextDocument &d = imprime("0012");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0012.txt")));
    const QString tudo = grade(d).join(u'\n');
    EXPECT_TRUE(tudo.contains(QStringLiteral("OBSERVACAO 001")));
    for (const char *outra : {"OBSERVACAO 002", "OBSERVACAO 003"})
        EXPECT_FALSE(tudo.contains(QLatin1String(outra))) << outra;
    EXPECT_EQ(escritas(d, 48, 12), QStringList{"OBSERVACAO 001"});
    EXPECT_TRUE(linha(d, 53).startsWith(
        QStringLiteral("     1-O PRESENTE CONTRATO E FIRMADO PELAS PARTES IDENTIFICADAS NOS TERMOS DA LEGISLACAO PERTINENTE")));
    EXPECT_TRUE(linha(d, 67).startsWith(QStringLiteral("     9-")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("OCORRENCIAS DE AVARIAS"))) << "no damage clause";
    EXPECT_FALSE(tudo.contains(QStringLiteral("Filial Origem/Viagem"))) << "no trip line";
    EXPECT_EQ(trecho(d, 13, 19, 22), QStringLiteral("AV P"));
}

TEST_F(InstrumentoDeSubcontratacao, CondicoesDo0012DaInstalacaoCabemNaLinha)
{
    const QStringList padrao = condicoesDoInstrumento0012();
    ASSERT_EQ(padrao.size(), 15);
    for (const QString &l : padrao)
        EXPECT_LE(l.size(), 124) << l.toStdString();
    test::TemporaryHome casa;
    textoDaInstalacaoNoTeste(casa.path(), "Condicoes0012", "15", "9-FORO DA CAPITAL.");
    const QStringList proprias = condicoesDoInstrumento0012();
    EXPECT_EQ(proprias.mid(0, 14), padrao.mid(0, 14));
    EXPECT_EQ(proprias[14], "9-FORO DA CAPITAL.");
    EXPECT_EQ(trecho(imprime("0012"), 67, 6, 129), QStringLiteral("9-FORO DA CAPITAL."));
}

TEST_F(InstrumentoDeSubcontratacao, PosicoesDo0003)
{
    const print::TextDocument &d = imprime("0003");
    EXPECT_TRUE(test::matchesGolden(grade(d), QStringLiteral("contracts/printouts/tests/golden/0003.txt")));
    EXPECT_EQ(escritas(d, 12, 1), QStringList({"CONTRATADO   ", "CONTRATADO   PEDRO DONO"}));
    EXPECT_EQ(escritas(d, 12, 70), QStringList({"MOTORISTA    ", QString::fromUtf8("MOTORISTA    JOSÉ CONCEIÇÃO")}));
    EXPECT_EQ(escritas(d, 6, 1), QStringList({"CONTRATANTE  ", "CONTRATANTE  EMITENTE DO CONTRATO LTDA"}));
    EXPECT_EQ(escritas(d, 32, 1), QStringList({"PRECO DO SERVICO", "PRECO DO SERVICO"}));
    EXPECT_EQ(trecho(d, 15, 83, 129), colunasNaGrade(83, {{83, "CNH : CNH-123"}, {103, "R.G.: RG-77"}}));
    EXPECT_EQ(trecho(d, 20, 70, 129), QStringLiteral("PLACA/CARRETA CAR-2002"));
    EXPECT_EQ(trecho(d, 36, 2, 74), colunasNaGrade(2, {{2, "001"}, {7, "FRETE"}, {65, "  4.000,00"}}));
    EXPECT_EQ(trecho(d, 37, 50, 59), QStringLiteral("  1.500,50"));
    EXPECT_EQ(trecho(d, 42, 52, 74), colunasNaGrade(52, {{52, "SALDO"}, {65, "  2.489,50"}}));
    EXPECT_EQ(trecho(d, 57, 73, 129), QStringLiteral("07-00000011"));
    EXPECT_FALSE(linha(d, 1).startsWith(QStringLiteral("     TRANSPORTES DEMO"))) << "no letterhead";
}

} // namespace

namespace {

TEST_F(InstrumentoDeSubcontratacao, BlocosFicamNasLinhasFixasQuandoTransbordam)
{
    // seven entries and six "VIA" manifests: the balance falls on the observations, the manifest
    // list runs past the 66 lines of the form, and nothing moves
    for (const char *s : {"005", "006", "007"})
        lancamento("000000000007", s, "005", {}, 100);
    for (const char *m : {"00000015", "00000016", "00000017"})
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                               "('01', '00000001', 'VIA', :M, '07')"),
                {parDoInstrumento("M", QLatin1String(m))});
    const print::TextDocument &d = imprime("0010");
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_EQ(escritas(d, 50, 57), QStringList{QString(23, u'-')});
    EXPECT_EQ(escritas(d, 52, 43), QStringList{"SALDO"});
    EXPECT_EQ(escritas(d, 52, 70), QStringList{"  2.789,50"});
    EXPECT_EQ(escritas(d, 51, 6), QStringList{"OBSERVACAO 001"});
    EXPECT_EQ(escritas(d, 50, 6), QStringList{"OBSERVACOES"});
    // manifest totals at 47 and 48, the list of line 62 down to 67
    EXPECT_EQ(escritas(d, 47, 93), QStringList{"|                   -----------------"});
    EXPECT_EQ(escritas(d, 67, 83), QStringList{"07-00000017"});
    EXPECT_EQ(print::textGrid(d.pages[0], d.settings).size(), 67);
}

} // namespace

namespace {

TEST_F(InstrumentoDeSubcontratacao, SemADataDoServidorNadaSeImprime)
{
    // the clock's server cannot be reached: the error reaches the caller and no page goes out
    remote::SocketConnection inalcancavel;
    inalcancavel.setHost(QStringLiteral("127.0.0.1"));
    inalcancavel.setPort(test::freeTcpPort());
    inalcancavel.setConnectTimeout(2000);
    shell::dmConexao().ConnectionBroker_Licenca->setConnection(&inalcancavel);
    documentos.clear();
    EXPECT_ANY_THROW(ImprimeContratoDeFrete("01", "000000000007", "0010", true, false));
    shell::dmConexao().ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
    EXPECT_TRUE(documentos.isEmpty());
}

} // namespace
