#include "exports/installation/ContabCliente.h"

#include "exports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QComboBox>

namespace cv::exports::installation {

namespace {

using frame::ExecucaoDaExportacao;

// Blank-filled on the right, never cut: the fields said to take their first characters are cut before.
QString pad(const QString &t, int n) { return shell::EspacosADireita(t, n); }
QString cortado(const QString &t, int n) { return pad(t, n).left(n); }
QString semSinais(const QString &t) { return shell::RemoveCaracteres(t, QStringLiteral(" /]-.()}{[")); }
QString enderecoDoRegistro(const EnderecoDeRegistro &e)
{
    return pad(e.tipoDeEndereco.trimmed().left(5) + u' ' + e.endereco.left(45) + u' ' + e.numero.left(5), 55);
}
QString inicioDoRegistro(const EnderecoDeRegistro &e, int largura)
{
    return pad(e.nome, largura) + u' ' + enderecoDoRegistro(e) + u' ' + pad(e.cidade.left(20), 20) + u' ' + pad(e.uf, 2) + u' ' + pad(e.cep, 9);
}
QString campo(const data::ClientDataSet &ds, const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); }
EnderecoDeRegistro enderecoDe(const data::ClientDataSet &ds, const char *nome)
{
    return {t(ds, nome), campo(ds, "TipoDeEndereco"), campo(ds, "Endereco"), campo(ds, "Numero"), campo(ds, "Cidade"), campo(ds, "Uf"), campo(ds, "Cep")};
}
data::Param textoDoRegistro(const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; }

frame::ArquivoDaTela arquivo(const char *edit, const char *botao, const QString &padrao)
{
    frame::ArquivoDaTela a;
    a.edit = edit;
    a.botao = botao;
    a.rotulo = QStringLiteral("Arquivo:");
    a.padrao = padrao;
    return a;
}

frame::DeclaracaoDaExportacao declaracaoDosRegistros(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_ContabCliente");
    d.legenda = QStringLiteral("Integração Contabilidade Porvendil");
    d.tipo = frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivos");
    d.rotuloDaQuantidade = QStringLiteral("Quantidade de Registros");
    d.comFator = false;
    d.comFilial = false;
    d.arquivos = {arquivo("Edit1", "SpeedButton1", QStringLiteral("C:\\MOTORISTA.TXT")), arquivo("Edit2", "SpeedButton2", QStringLiteral("C:\\CLIENTE.TXT")),
                  arquivo("Edit3", "SpeedButton3", QStringLiteral("C:\\VEICULO.TXT"))};
    d.hoje = hoje;
    return d;
}

frame::DeclaracaoDaExportacao declaracaoDasPartes(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_ContabilCliente");
    d.legenda = QStringLiteral("Integração Contabilidade Porvendil - Arquivo de Clientes");
    d.tipo = frame::TipoDeTela::Painel;
    d.textoDoGerar = QStringLiteral("Gerar Arquivos");
    d.rotuloDaQuantidade = QStringLiteral("Quantidade de Clientes");
    d.comFator = false;
    d.filiais.forma = frame::FormaDaFilial::TracoComEspacos;
    d.filiais.todas = QStringLiteral("TODAS");
    frame::ArquivoDaTela a = arquivo("Edit2", "SpeedButton2", QStringLiteral("C:\\CLI.TXT"));
    a.padraoDaData = QStringLiteral("ddMM");
    a.prefixo = QStringLiteral("CLI");
    a.extensao = QStringLiteral(".TXT");
    d.arquivos = {a};
    d.hoje = hoje;
    return d;
}

}  // namespace

QString linhaDoMotorista(const EnderecoDeRegistro &e, const QString &cnpjCpf, const QString &rg, const QString &cnh, const QString &inss)
{
    return inicioDoRegistro(e, 45) + u' ' + cortado(cnpjCpf, 18) + u' ' + cortado(rg, 18) + u' ' + cortado(cnh, 18) + u' ' + cortado(inss, 18);
}

QString linhaDoClienteDoRegistro(const EnderecoDeRegistro &e, const QString &cnpj, const QString &inscricao)
{
    return inicioDoRegistro(e, 45) + u' ' + cortado(cnpj, 18) + u' ' + pad(inscricao, 18);
}

QString linhaDoVeiculo(const VeiculoDoRegistro &v)
{
    return pad(v.marca.left(25), 25) + u' ' + pad(v.modelo.left(25), 25) + u' ' + pad(v.ano.left(4), 4) + u' ' + pad(v.placa.left(8), 8) + u' ' +
           pad(v.chassi, 40) + u' ' + cortado(v.cidade, 20) + u' ' + pad(v.uf.left(2), 2) + u' ' + pad(v.registro, 30) + u' ' +
           pad(text::floatToStr(v.capacidadeCubica, text::kPoint), 10) + u' ' + pad(v.proprioParticular, 20);
}

QString linhaDaParte(const ParteDoArquivo &p, int sequencia)
{
    const QString cnpj = semSinais(p.cnpj);
    const QString endereco = p.tipoDeEndereco.trimmed().left(3) + u' ' + p.endereco.trimmed().left(31) + u' ' + p.numero.trimmed().left(4);
    return QStringLiteral("22") + QString(7, u' ') + pad(p.uf.left(2), 2) + QStringLiteral("00000000000000") + pad(p.fantasia.trimmed().left(10), 10) +
           pad(p.razaoSocial.trimmed().left(40), 40) + pad(endereco, 40) + shell::IncrementaComZeros(QString::number(sequencia), 0, 7) +
           pad(p.cidade.trimmed().left(30), 30) + pad(semSinais(p.cep).left(8), 8) + pad(cnpj.left(14), 14) + pad(p.inscricao.left(20), 20) +
           pad(p.contato.left(14), 14) + pad(p.contato.left(14), 14) + QStringLiteral("NS") + (cnpj.size() < 13 ? u'2' : u'1') + QString(20, u' ') +
           pad(p.bairro.left(20), 20) + QString(50, u' ');
}

TForm_ContabCliente::TForm_ContabCliente(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoDosRegistros(hoje), shell::brokerDaTela(operacional, QStringLiteral("Operacional")), parent)
{
    const auto ds = [this](const char *nome) { return registers::novoDataSet(this, nome, this->operacional(), QStringLiteral("DataSetProvider_Geral")); };
    ClientDataSet_Motorista = ds("ClientDataSet_Motorista");
    ClientDataSet_Cliente = ds("ClientDataSet_Cliente");
    ClientDataSet_Veiculo = ds("ClientDataSet_Veiculo");
}

void TForm_ContabCliente::gera()
{
    // each file its own run: written whole and said before the next one starts
    const struct {
        const char *espera, *edit, *mensagem;
        data::ClientDataSet *ds;
        const char *sql;
        data::Params params;
        std::function<QString(const data::ClientDataSet &)> linha;
    } arquivos[] = {
        {"Aguarde! Pesquisando Motoristas...", "Edit1", "Arquivo de Motorista gerado com Sucesso!", ClientDataSet_Motorista,
         consulta::MotoristasDaInstalacao, {textoDoRegistro("Proprietario", QStringLiteral("PROPRIETARIO"))},
         [](const data::ClientDataSet &d) { return linhaDoMotorista(enderecoDe(d, "Nome"), campo(d, "CnpjCpf"), campo(d, "Rg"), campo(d, "Cnh"), campo(d, "INSS")); }},
        {"Aguarde! Pesquisando Clientes...", "Edit2", "Arquivo de Cliente gerado com Sucesso!", ClientDataSet_Cliente, consulta::ClientesDaInstalacao,
         {textoDoRegistro("Tipo", QStringLiteral("CLIENTE"))},
         [](const data::ClientDataSet &d) { return linhaDoClienteDoRegistro(enderecoDe(d, "RazaoSocial"), campo(d, "Cnpj"), campo(d, "Inscricao")); }},
        {"Aguarde! Pesquisando Veículos...", "Edit3", "Arquivo de Veículo gerado com Sucesso!", ClientDataSet_Veiculo, consulta::VeiculosDaInstalacao, {},
         [](const data::ClientDataSet &d) {
             return linhaDoVeiculo({campo(d, "Marca"), campo(d, "Modelo"), campo(d, "Ano"), campo(d, "Placa"), campo(d, "Chassi"), campo(d, "Cidade"), campo(d, "Uf"),
                                    campo(d, "Registro"), campo(d, "ProprioParticular"), d.fieldByName(QStringLiteral("CapacidadeCubica"))->asFloat()});
         }},
    };
    for (const auto &a : arquivos) {
        ExecucaoDaExportacao::Passos p;
        p.espera = QString::fromUtf8(a.espera);
        p.seleciona = [&] {
            frame::abreSelecao(a.ds, a.sql, a.params);
            Edit_QtdeRegistros->setText(QString::number(a.ds->recordCount()));
            // an empty register gives an empty file
            return std::max(a.ds->recordCount(), 1);
        };
        p.escreve = [&](ExecucaoDaExportacao &run) {
            const int f = run.arquivo(caminho(a.edit), true);
            for (a.ds->first(); !a.ds->eof(); a.ds->next()) {
                run.linha(f, a.linha(*a.ds));
                run.passo();
            }
        };
        p.mensagemFinal = [&] { return QString::fromUtf8(a.mensagem); };
        if (execucao().executa(p) != ExecucaoDaExportacao::Resultado::Gerado)
            return;
    }
    liberaEntradas();
}

TForm_ContabilCliente::TForm_ContabilCliente(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoDasPartes(hoje), shell::brokerDaTela(licenca, QStringLiteral("Licenca")), parent)
{
    ClientDataSet_Arquivo = registers::novoDataSet(this, "ClientDataSet_Arquivo", operacional(), QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", operacional(), QStringLiteral("DataSetProvider_Geral"));
}

void TForm_ContabilCliente::gera()
{
    const bool todas = ComboBox_Filial && ComboBox_Filial->currentText() == QLatin1String("TODAS");
    data::Params p = parametros(QString(), QStringLiteral("DataInicial"), QStringLiteral("DataFinal"));
    if (!todas)
        p << textoDoRegistro("Filial", filial());
    ExecucaoDaExportacao::Passos passos;
    passos.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos e Clientes...");
    passos.semMovimento = QString::fromUtf8("Não há Movimento de Conhecimentos para o Período Informado! Verifique se a Filial está correta.");
    passos.seleciona = [&] {
        frame::abreSelecao(ClientDataSet_Arquivo, todas ? consulta::ConhecimentosDeTodas : consulta::ConhecimentosDaFilial, p);
        const int conhecimentos = ClientDataSet_Arquivo->fieldByName(QStringLiteral("Conhecimentos"))->asInteger();
        ClientDataSet_Arquivo->close();
        if (conhecimentos == 0)
            return 0;
        frame::abreSelecao(ClientDataSet_Cliente, todas ? consulta::PartesDeTodas : consulta::PartesDaFilial,
                           p + data::Params{textoDoRegistro("TipoDeContato", QStringLiteral("TELEFONE COMERCIAL"))});
        return std::max(ClientDataSet_Cliente->recordCount(), 1);
    };
    passos.escreve = [&](ExecucaoDaExportacao &run) {
        const int f = run.arquivo(caminho("Edit2"), true);
        int sequencia = 0;
        QString anterior;
        data::ClientDataSet &c = *ClientDataSet_Cliente;
        for (c.first(); !c.eof(); c.next()) {
            // a party once, with its first commercial telephone; a skipped one takes no number
            const QString cnpj = campo(c, "Cnpj").trimmed();
            if (!cnpj.isEmpty() && cnpj != anterior) {
                run.linha(f, linhaDaParte({campo(c, "Uf"), campo(c, "Fantasia"), campo(c, "RazaoSocial"), campo(c, "TipoDeEndereco"), campo(c, "Endereco"), campo(c, "Numero"),
                                           campo(c, "Cidade"), campo(c, "Bairro"), campo(c, "Cep"), campo(c, "Cnpj"), campo(c, "Inscricao"), campo(c, "Contato")},
                                          ++sequencia));
                anterior = cnpj;
            }
            run.passo();
        }
        Edit_QtdeRegistros->setText(QString::number(sequencia));
    };
    passos.mensagemFinal = [] { return QStringLiteral("Arquivo de Cliente gerado com Sucesso!"); };
    if (execucao().executa(passos) == ExecucaoDaExportacao::Resultado::Gerado)
        liberaEntradas();
}

}  // namespace cv::exports::installation
