#pragma once
// The state tax file of a declarant and a period. The caller fills the declarant and the
// record lists, then asks for the file: every record is checked while its line is built, each
// problem goes to OnErro and the generation goes on, so one call lists them all; the file is
// written only when none was found, whole or not at all (the one text-file writer).
//
// Choices of this system's file: the records 51 and 53 and the freight, insurance and
// expense lines of an invoice are written once per invoice, after its first rate entry, and
// the totals of record 90 count exactly the lines written; a number that does not fit its
// field is a problem reported like the others, never a cut value or a longer line.
#include "tax/sintegra/Registros.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace cv::tax::sintegra {

// A call the component refuses ("Informe o nome do arquivo a ser gerado!").
struct ESintegraException : std::runtime_error {
    explicit ESintegraException(const QString &m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

using TEventoErro = std::function<void(const QString &aErro)>;

// The declarant; texts keep at most their field's characters.
class TSintegraEmpresa {
public:
#define CV_EMPRESA_TEXTO(Nome, N) \
    const QString &Nome() const { return m_##Nome; } \
    void set##Nome(const QString &v) { m_##Nome = v.left(N); }
    CV_EMPRESA_TEXTO(RazaoSocial, 35)
    CV_EMPRESA_TEXTO(CNPJ, 14)
    CV_EMPRESA_TEXTO(InscEstadual, 14)
    CV_EMPRESA_TEXTO(Endereco, 34)
    CV_EMPRESA_TEXTO(Complemento, 22)
    CV_EMPRESA_TEXTO(Bairro, 15)
    CV_EMPRESA_TEXTO(Municipio, 30)
    CV_EMPRESA_TEXTO(CEP, 8)
    CV_EMPRESA_TEXTO(Fax, 10)
    CV_EMPRESA_TEXTO(Fone, 12)
    CV_EMPRESA_TEXTO(Responsavel, 28)
#undef CV_EMPRESA_TEXTO
    const QString &UF() const { return m_UF; }
    void setUF(const QString &v) { m_UF = v.toUpper().left(2); }
    int Numero() const { return m_Numero; }
    void setNumero(int v) { m_Numero = v; }
    bool ContribuinteIPI() const { return m_ContribuinteIPI; }
    void setContribuinteIPI(bool v) { m_ContribuinteIPI = v; }
    bool SubstitutoTributario() const { return m_SubstitutoTributario; }
    void setSubstitutoTributario(bool v) { m_SubstitutoTributario = v; }

private:
    QString m_RazaoSocial, m_CNPJ, m_InscEstadual, m_Municipio, m_UF, m_Fax, m_Responsavel, m_Endereco,
        m_Complemento;
    int m_Numero = 0;
    QString m_Bairro, m_CEP, m_Fone;
    bool m_ContribuinteIPI = false, m_SubstitutoTributario = false;
};

class TSintegra {
public:
    TSintegra();
    ~TSintegra();
    TSintegra(const TSintegra &) = delete;
    TSintegra &operator=(const TSintegra &) = delete;

    bool SemErros() const { return m_SemErros; }
    TEventoErro OnErro;

    QDate DataInicial() const { return m_DataInicial; }
    void setDataInicial(QDate d) { m_DataInicial = d; }
    QDate DataFinal() const { return m_DataFinal; }
    void setDataFinal(QDate d) { m_DataFinal = d; }
    // The day the final date may not pass: the server's, which the screen hands in. Unset, the
    // machine's own.
    QDate DataAtual() const { return m_DataAtual.isValid() ? m_DataAtual : QDate::currentDate(); }
    void setDataAtual(QDate d) { m_DataAtual = d; }
    TCodIdentificaOper NaturezaOperacao() const { return m_NaturezaOperacao; }
    void setNaturezaOperacao(TCodIdentificaOper v) { m_NaturezaOperacao = v; }
    TCodFinalidade Finalidade() const { return m_Finalidade; }
    void setFinalidade(TCodFinalidade v) { m_Finalidade = v; }
    TSintegraEmpresa &Empresa() { return m_Empresa; }
    const TSintegraEmpresa &Empresa() const { return m_Empresa; }

#define CV_SINTEGRA_LISTA_DO_ARQUIVO(Nome, Tipo) \
    Tipo &Nome() const { return *m_##Nome; } \
    void set##Nome(std::shared_ptr<Tipo> v) { if (v) m_##Nome = std::move(v); }
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro50, TSintegraReg50_lista)
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro60, TSintegraReg60M_Lista)
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro75, TSintegraReg75_Lista)
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro60R, TSintegraReg60R_Lista)
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro61, TSintegraReg61_Lista)
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro61R, TSintegraReg61R_Lista)
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro55, TSintegraReg55_lista)
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro74, TSintegraReg74_Lista)
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro70, TSintegraReg70_Lista)
    // A list of its own that the file neither writes nor counts: the records 71 travel in
    // their record 70.
    CV_SINTEGRA_LISTA_DO_ARQUIVO(Registro71, TSintegraReg71_Lista)
#undef CV_SINTEGRA_LISTA_DO_ARQUIVO

    void LimparRegistros();
    // True when the file was written and no problem was reported. A blank name raises
    // ESintegraException before any check; any other failure is shown in a box titled
    // "Criação do arquivo" and answers false.
    bool GerarArquivo(const QString &NomeArquivo);
    // The file's lines as GerarArquivo would write them (checks run and reported); the
    // generation's failures raise.
    QStringList Linhas();

    void InformarErro(const QString &Mensagem);
    bool ProdutoNoRegistro75(const QString &CodProduto) const;
    bool ProdutoReferenciado(const QString &CodProduto) const;

private:
    class Gerador;
    bool m_SemErros = true;
    QDate m_DataInicial, m_DataFinal, m_DataAtual;
    TCodIdentificaOper m_NaturezaOperacao = TCodIdentificaOper::opeInterestaduais;
    TCodFinalidade m_Finalidade = TCodFinalidade::finNormal;
    TSintegraEmpresa m_Empresa;
    std::shared_ptr<TSintegraReg50_lista> m_Registro50 = std::make_shared<TSintegraReg50_lista>();
    std::shared_ptr<TSintegraReg60M_Lista> m_Registro60 = std::make_shared<TSintegraReg60M_Lista>();
    std::shared_ptr<TSintegraReg60R_Lista> m_Registro60R = std::make_shared<TSintegraReg60R_Lista>();
    std::shared_ptr<TSintegraReg61_Lista> m_Registro61 = std::make_shared<TSintegraReg61_Lista>();
    std::shared_ptr<TSintegraReg61R_Lista> m_Registro61R = std::make_shared<TSintegraReg61R_Lista>();
    std::shared_ptr<TSintegraReg55_lista> m_Registro55 = std::make_shared<TSintegraReg55_lista>();
    std::shared_ptr<TSintegraReg70_Lista> m_Registro70 = std::make_shared<TSintegraReg70_Lista>();
    std::shared_ptr<TSintegraReg71_Lista> m_Registro71 = std::make_shared<TSintegraReg71_Lista>();
    std::shared_ptr<TSintegraReg74_Lista> m_Registro74 = std::make_shared<TSintegraReg74_Lista>();
    std::shared_ptr<TSintegraReg75_Lista> m_Registro75 = std::make_shared<TSintegraReg75_Lista>();
};

}  // namespace cv::tax::sintegra
