#pragma once
// The records of the state tax file, held in memory before they are checked and written. Each
// record type is a record class and a list class; the records only keep values (texts cut to
// their fields, a few codes upper-cased, integers kept in the bytes the file's model gives
// them) and three computed tax amounts: padding, formats and checks belong to the writer.
//
// A list owns its records and hands them out by reference; a record with nested lists makes
// them when it is made. Lists are held by shared pointers so that a list property can be given
// another list, as the component's and the records' list properties allow. Destroying a list
// destroys what it still holds.
#include "platform/text/Currency.h"
#include "tax/sintegra/TiposSintegra.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace cv::tax::sintegra {

using text::Currency;

// "List index out of bounds (%d)", raised before the list changes.
struct ErroDeIndiceDaLista : std::out_of_range {
    explicit ErroDeIndiceDaLista(int indice);
    int indice;
};

template <class Registro>
class ListaSintegra {
public:
    using Item = Registro;
    Registro &Items(int indice) { confere(indice); return *m_itens[size_t(indice)]; }
    const Registro &Items(int indice) const { confere(indice); return *m_itens[size_t(indice)]; }
    Registro &Add() { m_itens.push_back(std::make_unique<Registro>()); return *m_itens.back(); }
    void Delete(int indice) { confere(indice); m_itens.erase(m_itens.begin() + indice); }
    int Count() const { return int(m_itens.size()); }
    // Index 0 each time, as the records leave one by one.
    void Clear() { while (!m_itens.empty()) Delete(0); }

private:
    void confere(int indice) const
    {
        if (indice < 0 || indice >= Count())
            throw ErroDeIndiceDaLista(indice);
    }
    std::vector<std::unique_ptr<Registro>> m_itens;
};

// Properties as the file's model keeps them. A setter never complains: a long text is cut, a
// number keeps the low bits of its storage.
#define CV_SINTEGRA_TEXTO(Nome, N) \
public: const QString &Nome() const { return m_##Nome; } \
void set##Nome(const QString &v) { m_##Nome = v.left(N); } \
private: QString m_##Nome;
#define CV_SINTEGRA_MAIUSCULO(Nome, N) \
public: const QString &Nome() const { return m_##Nome; } \
void set##Nome(const QString &v) { m_##Nome = v.toUpper().left(N); } \
private: QString m_##Nome;
#define CV_SINTEGRA_INTEIRO(Nome, Guardado) \
public: int Nome() const { return int(m_##Nome); } \
void set##Nome(int v) { m_##Nome = Guardado(v); } \
private: Guardado m_##Nome = 0;
#define CV_SINTEGRA_VALOR(Nome, Tipo) \
public: Tipo Nome() const { return m_##Nome; } \
void set##Nome(Tipo v) { m_##Nome = v; } \
private: Tipo m_##Nome{};
#define CV_SINTEGRA_DINHEIRO(Nome) \
public: Currency Nome() const { return m_##Nome; } \
void set##Nome(Currency v) { m_##Nome = v; } \
void set##Nome(double v) { m_##Nome = Currency::fromDouble(v); } \
private: Currency m_##Nome;
#define CV_SINTEGRA_LISTA(Nome, Tipo) \
public: Tipo &Nome() const { return *m_##Nome; } \
void set##Nome(std::shared_ptr<Tipo> v) { if (v) m_##Nome = std::move(v); } \
private: std::shared_ptr<Tipo> m_##Nome = std::make_shared<Tipo>();

// A date is a QDate; an invalid one is "no date".
#define CV_SINTEGRA_DATA(Nome) CV_SINTEGRA_VALOR(Nome, QDate)
#define CV_SINTEGRA_QUANTIDADE(Nome) CV_SINTEGRA_VALOR(Nome, double)

// ---- records 50 to 55 ---------------------------------------------------------------------

class TSintegraReg50Aliquota_unico {
    CV_SINTEGRA_DINHEIRO(Aliquota)
    CV_SINTEGRA_TEXTO(CFOP, 4)
    CV_SINTEGRA_DINHEIRO(ValorTotal)
    CV_SINTEGRA_DINHEIRO(BaseICMS)
    CV_SINTEGRA_DINHEIRO(ValorICMS)
    CV_SINTEGRA_DINHEIRO(IsentasNTribut)
    CV_SINTEGRA_DINHEIRO(Outras)
};
using TSintegraReg50Aliquota_lista = ListaSintegra<TSintegraReg50Aliquota_unico>;

class TSintegraReg51_unico {
    CV_SINTEGRA_TEXTO(CFOP, 4)
    CV_SINTEGRA_DINHEIRO(Valor)
    CV_SINTEGRA_DINHEIRO(ValorIPI)
    CV_SINTEGRA_DINHEIRO(IsentaNTrib)
    CV_SINTEGRA_DINHEIRO(Outras)
};
using TSintegraReg51_lista = ListaSintegra<TSintegraReg51_unico>;

class TSintegraReg53_unico {
    CV_SINTEGRA_TEXTO(CFOP, 4)
    CV_SINTEGRA_DINHEIRO(BaseCalcICMSST)
    CV_SINTEGRA_DINHEIRO(ICMSRetido)
    CV_SINTEGRA_DINHEIRO(DespAcessoria)
};
using TSintegraReg53_lista = ListaSintegra<TSintegraReg53_unico>;

class TSintegraReg54_unico {
    CV_SINTEGRA_INTEIRO(NumItem, std::int16_t)
    CV_SINTEGRA_TEXTO(CFOP, 4)
    CV_SINTEGRA_TEXTO(CST, 3)
    CV_SINTEGRA_TEXTO(CodProduto, 14)
    CV_SINTEGRA_QUANTIDADE(Quantidade)
    CV_SINTEGRA_DINHEIRO(ValorProduto)
    CV_SINTEGRA_DINHEIRO(Desconto)
    CV_SINTEGRA_DINHEIRO(BaseICMS)
    CV_SINTEGRA_DINHEIRO(BaseICMSST)
    CV_SINTEGRA_DINHEIRO(IPI)
    CV_SINTEGRA_DINHEIRO(Aliquota)
};
using TSintegraReg54_lista = ListaSintegra<TSintegraReg54_unico>;

class TSintegraReg50_unico {
    CV_SINTEGRA_TEXTO(CNPJ, 14)
    CV_SINTEGRA_TEXTO(InscEstadual, 14)
    CV_SINTEGRA_DATA(Data)
    CV_SINTEGRA_MAIUSCULO(UF, 2)
    CV_SINTEGRA_INTEIRO(Modelo, std::uint8_t)
    CV_SINTEGRA_MAIUSCULO(Serie, 3)
    CV_SINTEGRA_INTEIRO(Numero, std::int32_t)
    CV_SINTEGRA_VALOR(TipoEmitente, TTipoEmitente)
    CV_SINTEGRA_DINHEIRO(Frete)
    CV_SINTEGRA_DINHEIRO(Seguro)
    CV_SINTEGRA_DINHEIRO(DespAcessoria)
    CV_SINTEGRA_VALOR(Situacao, TSitNotaFiscal)
    CV_SINTEGRA_LISTA(Aliquotas, TSintegraReg50Aliquota_lista)
    CV_SINTEGRA_LISTA(Registro54, TSintegraReg54_lista)
    CV_SINTEGRA_LISTA(Registro51, TSintegraReg51_lista)
    CV_SINTEGRA_LISTA(Registro53, TSintegraReg53_lista)
};

class TSintegraReg50_lista : public ListaSintegra<TSintegraReg50_unico> {
public:
    // Rate entries whose CFOP begins with 1, 2 or 3 (entries) and 5, 6 or 7 (exits).
    int QuantEntradas() const;
    int QuantSaidas() const;
};

class TSintegraReg55_unico {
    CV_SINTEGRA_INTEIRO(MesRef, std::uint8_t)
    CV_SINTEGRA_INTEIRO(AnoRef, std::int16_t)
    CV_SINTEGRA_TEXTO(NumConvenio, 30)
    CV_SINTEGRA_DATA(Vencimento)
    CV_SINTEGRA_DATA(DataPagamento)
    CV_SINTEGRA_MAIUSCULO(UFContribuinte, 2)
    CV_SINTEGRA_MAIUSCULO(UFFavorecido, 2)
    CV_SINTEGRA_INTEIRO(Banco, std::int16_t)
    CV_SINTEGRA_INTEIRO(Agencia, std::int16_t)
    CV_SINTEGRA_TEXTO(NumeroGNRE, 20)
    CV_SINTEGRA_DINHEIRO(Valor)
};
using TSintegraReg55_lista = ListaSintegra<TSintegraReg55_unico>;

// ---- records 60 to 61R --------------------------------------------------------------------

class TSintegraReg60A_unico {
    CV_SINTEGRA_TEXTO(SitTributaria, 4)
    CV_SINTEGRA_DINHEIRO(ValorAcumulado)
};
class TSintegraReg60A_Lista : public ListaSintegra<TSintegraReg60A_unico> {
public:
    Currency TotalAcumulado() const;
};

class TSintegraReg60D_unico {
    CV_SINTEGRA_TEXTO(CodProduto, 14)
    CV_SINTEGRA_QUANTIDADE(QuantAcumulada)
    CV_SINTEGRA_DINHEIRO(ValorAcumulado)
    CV_SINTEGRA_DINHEIRO(BaseCalcICMS)
public:
    const QString &SitTributaria() const { return m_SitTributaria; }
    void setSitTributaria(const QString &v) { m_SitTributaria = v.left(4); }
    // BaseCalcICMS at the rate the tax situation stands for; raises the conversion error of a
    // situation that is no number.
    Currency ValorICMS() const;
private:
    QString m_SitTributaria = QStringLiteral("0");
};
class TSintegraReg60D_Lista : public ListaSintegra<TSintegraReg60D_unico> {
public:
    Currency TotalAcumulado() const;
};

class TSintegraReg60I_unico {
    CV_SINTEGRA_INTEIRO(COOCupom, std::int32_t)
    CV_SINTEGRA_INTEIRO(NumItem, std::uint16_t)
    CV_SINTEGRA_TEXTO(CodProduto, 14)
    CV_SINTEGRA_QUANTIDADE(Quantidade)
    CV_SINTEGRA_DINHEIRO(ValorUnitario)
    CV_SINTEGRA_DINHEIRO(BaseICMS)
    CV_SINTEGRA_TEXTO(SitTributaria, 4)
public:
    Currency ValorICMS() const;
};
using TSintegraReg60I_Lista = ListaSintegra<TSintegraReg60I_unico>;

class TSintegraReg60M_unico {
    CV_SINTEGRA_DATA(DataEmissao)
    CV_SINTEGRA_TEXTO(NumSerieEquip, 20)
    CV_SINTEGRA_INTEIRO(NumSequencial, std::uint16_t)
    CV_SINTEGRA_VALOR(ModDocFiscal, TModDocumento)
    CV_SINTEGRA_INTEIRO(COOInicial, std::int32_t)
    CV_SINTEGRA_INTEIRO(COOFinal, std::int32_t)
    CV_SINTEGRA_INTEIRO(ContReducaoZ, std::int32_t)
    CV_SINTEGRA_INTEIRO(ContReinicioOper, std::uint16_t)
    CV_SINTEGRA_DINHEIRO(VendaBruta)
    CV_SINTEGRA_DINHEIRO(GTFinal)
    CV_SINTEGRA_LISTA(Registro60A, TSintegraReg60A_Lista)
    CV_SINTEGRA_LISTA(Registro60D, TSintegraReg60D_Lista)
    CV_SINTEGRA_LISTA(Registro60I, TSintegraReg60I_Lista)
};
using TSintegraReg60M_Lista = ListaSintegra<TSintegraReg60M_unico>;

class TSintegraReg60R_unico {
    CV_SINTEGRA_INTEIRO(Mes, std::uint8_t)
    CV_SINTEGRA_INTEIRO(ANo, std::int16_t)
    CV_SINTEGRA_TEXTO(CodProduto, 14)
    CV_SINTEGRA_QUANTIDADE(Quantidade)
    CV_SINTEGRA_DINHEIRO(ValorAcumProduto)
    CV_SINTEGRA_DINHEIRO(ValorAcumICMS)
    CV_SINTEGRA_TEXTO(SitTributaria, 4)
};
using TSintegraReg60R_Lista = ListaSintegra<TSintegraReg60R_unico>;

class TSintegraReg61_unico {
    CV_SINTEGRA_DATA(DataEmissao)
    CV_SINTEGRA_INTEIRO(ModeloDoc, std::uint8_t)
    CV_SINTEGRA_MAIUSCULO(Serie, 3)
    CV_SINTEGRA_TEXTO(SubSerie, 2)
    CV_SINTEGRA_INTEIRO(NumInicial, std::int32_t)
    CV_SINTEGRA_INTEIRO(NumFinal, std::int32_t)
    CV_SINTEGRA_DINHEIRO(ValorTotal)
    CV_SINTEGRA_DINHEIRO(BaseICMS)
    CV_SINTEGRA_DINHEIRO(IsentasNTrib)
    CV_SINTEGRA_DINHEIRO(Outras)
    CV_SINTEGRA_DINHEIRO(Aliquota)
public:
    Currency ValorICMS() const { return m_BaseICMS.percent(m_Aliquota); }
};
using TSintegraReg61_Lista = ListaSintegra<TSintegraReg61_unico>;

class TSintegraReg61R_unico {
    CV_SINTEGRA_INTEIRO(Mes, std::uint8_t)
    CV_SINTEGRA_INTEIRO(Ano, std::int16_t)
    CV_SINTEGRA_TEXTO(CodProduto, 14)
    CV_SINTEGRA_QUANTIDADE(Quantidade)
    CV_SINTEGRA_DINHEIRO(ValorBrutoProduto)
    CV_SINTEGRA_DINHEIRO(BaseCalcICMS)
    CV_SINTEGRA_DINHEIRO(Aliquota)
};
using TSintegraReg61R_Lista = ListaSintegra<TSintegraReg61R_unico>;

// ---- records 70 to 75 ---------------------------------------------------------------------

class TSintegraReg71_unico {
    CV_SINTEGRA_DATA(DataEmissao)
    CV_SINTEGRA_INTEIRO(Modelo, std::uint8_t)
    CV_SINTEGRA_TEXTO(Serie, 1)
    CV_SINTEGRA_TEXTO(SubSerie, 2)
    CV_SINTEGRA_INTEIRO(Numero, std::int32_t)
    CV_SINTEGRA_TEXTO(CNPJTomador, 14)
    CV_SINTEGRA_TEXTO(InscEstTomador, 14)
    CV_SINTEGRA_TEXTO(UFTomador, 2)
    CV_SINTEGRA_TEXTO(CNPJRemetDest, 14)
    CV_SINTEGRA_TEXTO(InscEstRemetDest, 14)
    CV_SINTEGRA_TEXTO(UFRemetDest, 2)
    CV_SINTEGRA_DATA(NFDataEmissao)
    CV_SINTEGRA_INTEIRO(NFModelo, std::int16_t)
    CV_SINTEGRA_TEXTO(NFSerie, 3)
    CV_SINTEGRA_INTEIRO(NFNumero, std::int32_t)
    CV_SINTEGRA_DINHEIRO(NFValorTotal)
};
using TSintegraReg71_Lista = ListaSintegra<TSintegraReg71_unico>;

class TSintegraReg70_unico {
    CV_SINTEGRA_TEXTO(CNPJEmitente, 14)
    CV_SINTEGRA_TEXTO(InscEstEmitente, 14)
    CV_SINTEGRA_DATA(DataEmissao)
    CV_SINTEGRA_TEXTO(UF, 2)
    CV_SINTEGRA_INTEIRO(Modelo, std::uint8_t)
    CV_SINTEGRA_TEXTO(Serie, 1)
    CV_SINTEGRA_TEXTO(SubSerie, 2)
    CV_SINTEGRA_INTEIRO(Numero, std::int32_t)
    CV_SINTEGRA_TEXTO(CFOP, 4)
    CV_SINTEGRA_DINHEIRO(ValorTotal)
    CV_SINTEGRA_DINHEIRO(BaseCalcICMS)
    CV_SINTEGRA_DINHEIRO(ValorICMS)
    CV_SINTEGRA_DINHEIRO(IsentaNTributada)
    CV_SINTEGRA_DINHEIRO(Outras)
    CV_SINTEGRA_VALOR(ModFrete, TModalidadeFrete)
    CV_SINTEGRA_VALOR(Situacao, TSitNotaFiscal)
    CV_SINTEGRA_LISTA(Registro71, TSintegraReg71_Lista)
};
using TSintegraReg70_Lista = ListaSintegra<TSintegraReg70_unico>;

class TSintegraReg74_unico {
    CV_SINTEGRA_VALOR(TipoPosse, TTipoPosse)
public:
    // Goods held by the declarant itself have no other holder: the CNPJ is ignored then.
    const QString &CNPJ() const { return m_CNPJ; }
    void setCNPJ(const QString &v) { if (m_TipoPosse != TTipoPosse::tpo1) m_CNPJ = v.left(14); }
private:
    QString m_CNPJ;
    CV_SINTEGRA_TEXTO(InscEstadual, 14)
    CV_SINTEGRA_TEXTO(UF, 2)
    CV_SINTEGRA_DATA(DataInventario)
    CV_SINTEGRA_TEXTO(CodProduto, 14)
    CV_SINTEGRA_QUANTIDADE(Quantidade)
    CV_SINTEGRA_DINHEIRO(ValorTotal)
};
using TSintegraReg74_Lista = ListaSintegra<TSintegraReg74_unico>;

class TSintegraReg75_unico {
    CV_SINTEGRA_DATA(ValidadeInicial)
    CV_SINTEGRA_DATA(ValidadeFinal)
    CV_SINTEGRA_TEXTO(CodProduto, 14)
    CV_SINTEGRA_TEXTO(CodNCM, 8)
    CV_SINTEGRA_TEXTO(DescricaoProd, 53)
    CV_SINTEGRA_TEXTO(Unidade, 6)
    CV_SINTEGRA_DINHEIRO(AliquotaIPI)
    CV_SINTEGRA_DINHEIRO(AliquotaICMS)
    CV_SINTEGRA_DINHEIRO(ReducaoBaseCalc)
    CV_SINTEGRA_DINHEIRO(BaseICMSST)
};
using TSintegraReg75_Lista = ListaSintegra<TSintegraReg75_unico>;

#undef CV_SINTEGRA_TEXTO
#undef CV_SINTEGRA_MAIUSCULO
#undef CV_SINTEGRA_INTEIRO
#undef CV_SINTEGRA_VALOR
#undef CV_SINTEGRA_DINHEIRO
#undef CV_SINTEGRA_LISTA
#undef CV_SINTEGRA_DATA
#undef CV_SINTEGRA_QUANTIDADE

}  // namespace cv::tax::sintegra
