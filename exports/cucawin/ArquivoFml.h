#pragma once
// The ".FML" import files of layout 1.80 (CucaWin and Folhamatic read the same records, each with
// fields of its own: the tables of cucawin/layouts) and the CucaWin "2009-A" file, as lines built
// from plain values. No widget, no database: the screens read the rows and hand them over, the
// tests do the same with a fixture.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace cv::exports::cucawin {

enum class Sistema { CucaWin, Folhamatic };
enum class TipoDoArquivo { Conhecimentos, Notas };

struct ParticipanteFml {
    QString cnpj, inscricao, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep, telefone, contato;
    QDate cadastro;
};

struct ProdutoFml {
    QString codigo, descricao, unidade;
    QDate ultimaAtualizacao;
};

struct NotaDoConhecimentoFml {
    QString serie, notaFiscal;
    double valor = 0;
};

struct ConhecimentoFml {
    QString filialLancamento, controle, serie, conhecimento, situacao, cifFob, classeCfop, cfop;
    QString cnpjPagador, ufPagador, cnpjRemetente, ufRemetente, inscricaoRemetente, cnpjDestinatario, ufDestinatario, inscricaoDestinatario;
    QDate emissao;
    double freteTotal = 0, base = 0, aliquota = 0, icms = 0, outros = 0;
    QList<NotaDoConhecimentoFml> notas;
    bool cancelado() const;
};

struct ItemFml {
    QString sequencia, codigoDoProduto;
    double aliquota = 0, quantidade = 0, total = 0, valorUnitario = 0, icms = 0;
};

// A "SAIDA" CFOP row of an invoice, with the sums of all the invoice's items.
struct CfopDaNotaFml {
    QString classeCfop, cfop;
    double total = 0, icms = 0;
};

struct NotaDeSaidaFml {
    QString filialLancamento, controle, serie, notaFiscal, situacao;
    QString remetente, ufRemetente, destinatario, ufDestinatario;
    QDate emissao;
    double aliquota = 0;            // the invoice's own rate
    double valorDosClientes = 0;    // the client's invoices behind it
    double valorDoFrete = 0, freteSeguro = 0, pesoBruto = 0, pesoLiquido = 0;
    qint64 volumes = 0;
    QString transportadora, placa, especie;
    QList<CfopDaNotaFml> cfops;     // in their order; none: no document records
    QList<ItemFml> itens;           // in their order
    bool cancelada() const;
    double totalDosItens() const;
    double icmsDosItens() const;
};

// What one run writes: the participants, and the bills or the invoices with their products.
struct ConteudoFml {
    QString empresa;                // the branch's company code in the accounting system
    QList<ParticipanteFml> participantes;
    QList<ConhecimentoFml> conhecimentos;
    QList<ProdutoFml> produtos;
    QList<NotaDeSaidaFml> notas;
};

// The lines of a file in their order, each through `linha`; `tipoDeRegistro` is told before each
// record type begins with its count, for the progress. The participants' faults Folhamatic would
// refuse come back as the fault list's lines, each naming its line of the file.
struct SaidaFml {
    std::function<void(const QString &)> linha;
    std::function<void(const char *registro, int quantos)> tipoDeRegistro;
    std::function<void()> passo;
};
QStringList escreveArquivoFml(Sistema sistema, TipoDoArquivo tipo, const ConteudoFml &c, double fator, const SaidaFml &saida);

// The two heading lines of Folhamatic's fault list.
QStringList cabecalhoDosErros();

// "EXPORTACAO_DE_CTRC_" or "..._NFS_", the sigla as listed (its blanks kept), "_FILIAL_", the
// branch, "_EMPRESA_", the company code, ".FML"; from an entry "01-MATRIZ-0007" of the list, in
// upper case, each piece made safe for a file name.
QString nomeDoArquivoFml(TipoDoArquivo tipo, const QString &entradaDaFilial);

// The "2009-A" file.
struct EmpresaDoArquivo2009 {
    QString cnpj, razaoSocial, inscricao, ibge, uf;
};
struct ParteDoArquivo2009 {
    QString cnpj, razaoSocial, inscricao, uf, ibge;
    bool inscricaoNula = false;
};
struct Conhecimento2009 {
    QString serie, conhecimento, situacao, cifFob, classeCfop, cfop, placa, ibgeColeta;
    QDate emissao;
    double freteTotal = 0, base = 0, aliquota = 0, icms = 0, fretePeso = 0;
    ParteDoArquivo2009 pagador, remetente, destinatario;
    QList<NotaDoConhecimentoFml> notas;
};
inline constexpr auto CabecalhoDo2009 = "VERSAO LAYOUT:2009-A";
QString documentoDo2009(const EmpresaDoArquivo2009 &e, const Conhecimento2009 &b, double fator);
QString valoresDo2009(const EmpresaDoArquivo2009 &e, const Conhecimento2009 &b, double fator);
QString notaDo2009(const Conhecimento2009 &b, const NotaDoConhecimentoFml &n, double fator);

}  // namespace cv::exports::cucawin
